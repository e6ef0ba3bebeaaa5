// Helpers shared by the item tests: hand-made items, a fixture, and a way to read what a waiting
// screen shows.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "core/random.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "platform/headless/headless.h"
#include "presentation/screen.h"
#include "support/draws.h"
#include "support/fixtures.h"
#include "support/screen_text.h"

// An item built by hand: its category, id, name and the attribute words given as
// (word index, value) pairs; every other word is 0.
inline Item MakeItem(int category, int id, const char* name,
                     std::initializer_list<std::pair<int, int>> words = {}) {
  Item item{};
  item.category = category;
  item.id = id;
  SetItemName(item, name);
  for (const auto& [index, value] : words) item.word[index] = value;
  return item;
}

// Runs an action whose scripted keys run out. The wait that finds no key ends the game, so the
// screen still shows what the action showed while waiting. True when it ended that way.
template <typename Action>
bool EndsWaitingForKey(Action action) {
  try {
    action();
  } catch (const ProgramEnded&) {
    HeadlessResetQuit();
    return true;
  }
  return false;
}

// The column where PrintCentered starts a text.
inline int CenteredColumn(const std::string& text) {
  return RoundHalfEven(40 - static_cast<double>(text.size()) / 2);
}

// The inventory message line (row 58, from column 2), trimmed.
inline std::string MessageLine() {
  const std::string row = ScreenRow(58);
  return row.size() > 1 ? row.substr(1) : "";
}

// What an action shows on the inventory message line while it waits for the key that
// dismisses it; empty when it shows nothing and returns.
template <typename Action>
std::string MessageShownBy(Action action) {
  HeadlessClearKeys();
  if (!EndsWaitingForKey(action)) return "";
  return MessageLine();
}

// Item tests play on depth 10, which has never been left, unless a test says otherwise.
class ItemTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    level.depth = 10;
  }
};
