// The main menu: selection drawing, wrapping both ways, every choice key, and the load failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "presentation/screen.h"
#include "shell/main_menu.h"
#include "shell/start_up.h"
#include "support/fixtures.h"
#include "support/scenario.h"
#include "support/temp_folder.h"

namespace {

using MenuTest = GameTest;

MenuChoice ChooseWith(const std::vector<std::string>& keys) {
  HeadlessClearKeys();
  HeadlessPushKeys(keys);
  return MainMenu();
}

TEST_F(MenuTest, DrawsTitleEntriesAndTheSelectedRow) {
  HeadlessPushKeys({"n"});
  MainMenu();
  EXPECT_EQ(ScreenRowText(0, 2).substr(34, 10), "Murkhollow");  // column 35
  EXPECT_EQ(ScreenForegroundAt(0, 2, 36), 0xE32636u);
  EXPECT_NE(ScreenRowText(0, 4).find("The Search for the Crown of Ostrevin"), std::string::npos);
  EXPECT_EQ(ScreenForegroundAt(0, 4, 22), 0xFFE303u);
  EXPECT_NE(ScreenRowText(0, 12).find(" (L)oad Game "), std::string::npos);
  // The selected entry is black on white, the others white on black.
  const int column = static_cast<int>(ScreenRowText(0, 10).find("(N)ew")) + 1;
  EXPECT_EQ(ScreenBackgroundAt(0, 10, column), 0xFFFFFFu);
  EXPECT_EQ(ScreenForegroundAt(0, 10, column), 0x000000u);
  EXPECT_EQ(ScreenBackgroundAt(0, 12, column), 0x000000u);
}

TEST_F(MenuTest, ArrowsWrapAndEveryChoiceKeyChooses) {
  struct Case {
    std::vector<std::string> keys;
    MenuChoice expected;
  };
  const Case cases[] = {
      {{kKeyEnter}, kNewGame},
      {{kKeyDown, kKeyEnter}, kLoadGame},
      {{kKeyDown, kKeyDown, kKeyEnter}, kQuitGame},
      {{kKeyDown, kKeyDown, kKeyDown, kKeyEnter}, kNewGame},  // from the last row down to the first
      {{kKeyUp, kKeyEnter}, kQuitGame},                       // from the first row up to the last
      {{kKeyUp, kKeyUp, kKeyEnter}, kLoadGame},
      {{"x", "?", kKeyLeft, "n"}, kNewGame},  // other keys are ignored
      {{"N"}, kNewGame},
      {{"l"}, kLoadGame},
      {{"L"}, kLoadGame},
      {{"q"}, kQuitGame},
      {{"Q"}, kQuitGame},
      {{kKeyEscape}, kQuitGame},
      {{"\xffX"}, kQuitGame},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseWith(c.keys), c.expected) << c.keys.size() << " keys, first " << c.keys[0];
    EXPECT_EQ(HeadlessKeysLeft(), 0);
  }
}

TEST_F(MenuTest, ALoadWithoutASaveShowsTheFailureAndReturnsToTheMenu) {
  const TempFolder folder = EnterTempFolder();
  HeadlessPushKeys({"l", "x"});
  RunMainMenuOnce();
  EXPECT_EQ(ScreenRowText(0, 1).substr(0, 35), "Could not load game. Press any key.");
  EXPECT_EQ(HeadlessKeysLeft(), 0);
  LeaveTempFolder(folder);
}

}  // namespace
