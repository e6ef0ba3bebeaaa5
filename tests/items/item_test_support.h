// Helpers shared by the item tests: reals that make a chosen die come up, hand-made items,
// a fixture, and a way to read what a waiting screen shows.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "core/random.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "platform/headless.h"
#include "presentation/screen.h"
#include "support/fixtures.h"

// The real that makes RandomRange(lo, hi) give value.
constexpr double Roll(int value, int lo, int hi) {
  return (value - lo + 0.5) / (static_cast<double>(hi) - lo + 1);
}
// The real that makes PercentChance succeed (roll 1) or fail (roll 100).
constexpr double kPass = Roll(1, 1, 100);
constexpr double kFail = Roll(100, 1, 100);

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

// A text row of the visible page without its trailing blanks.
inline std::string ScreenRow(int row) {
  std::string text = ScreenRowText(0, row);
  const auto last = text.find_last_not_of(' ');
  return last == std::string::npos ? "" : text.substr(0, last + 1);
}

// The text at row, column (1-based) of the given length.
inline std::string ScreenText(int row, int column, int length) {
  return ScreenRowText(0, row).substr(column - 1, length);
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
