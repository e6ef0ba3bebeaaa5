// The three status rows: equipment, depth, and the character's name, hit points and conditions.
#include "views/status_line.h"

#include <cstdio>
#include <string>

#include "core/modes.h"
#include "core/records.h"
#include "items/description.h"
#include "presentation/messages.h"
#include "support/screen_fixture.h"

namespace {

// The character is at (10, 20) with 12 of 30 hit points, and the level depth is 25. Each test
// draws with DrawStatusLine and reads the rows back.
class StatusLine : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ClearMessageLog();
    // The leading and trailing blanks are trimmed on screen, where the row starts " Gorm  HP:".
    std::snprintf(hero.name, sizeof hero.name, "%s", "  Gorm ");
    hero.hp = 12;
    hero.maxHp = 30;
    hero.experience = 0;
    hero.x = 10;
    hero.y = 20;
    level.depth = 25;
  }
  // Modes are reset here because the first test turns on cheat and egg modes, which would
  // otherwise carry into later tests.
  void TearDown() override { ResetModes(); }

  // The ammo count goes in word[0] and is shown in parentheses after the name.
  static Item Ammo(const char* name, int count) {
    Item item{};
    item.category = kAmmo;
    std::snprintf(item.name, sizeof item.name, "%s", name);
    item.word[0] = count;
    return item;
  }
};

// A row as 80 characters: text placed at a 1-based column over blanks.
std::string RowWith(std::string row, int column, const std::string& text) {
  // Padding to 80 blanks first lets text land in columns past the row's current end. For example,
  // column 62 with 17 characters ends at column 78.
  row.resize(80, ' ');
  return row.replace(column - 1, text.size(), text);
}

// The conditions string is 42 characters long, so it starts at column 79 - 42 = 37 and ends in
// column 78. That leaves column 78 blank and ")" in column 77.
TEST_F(StatusLine, CharacterRowEndsWithEveryConditionInOrder) {
  level.dark = 1;
  // The water condition comes from the tile under the character at (10, 20).
  level.tiles[Cell(10, 20)] = kWater;
  hero.dodging = 1;
  SetCheatMode(true);
  SetEggMode(true);
  DrawStatusLine();
  const std::string conditions = " (Dark) (Water) (Dodging)  (Cheat)  (Egg) ";
  // Two blanks before "HP:", one before each number of 0 or more.
  EXPECT_EQ(ScreenRowText(0, 59), RowWith(" Gorm  HP: 12/30 Exp: 0",
                                          79 - static_cast<int>(conditions.size()), conditions));
  EXPECT_EQ(ScreenCharAt(0, 59, 78), ' ');
  EXPECT_EQ(ScreenCharAt(0, 59, 77), ')');
  EXPECT_EQ(ScreenForegroundAt(0, 59, 50), 0xFFFFFFu);
  // "Dungeon Level: 25" has 17 characters and ends in column 78.
  EXPECT_EQ(ScreenRowText(0, 58), RowWith("", 62, "Dungeon Level: 25"));
}

// Rows 57..59 are filled with '#' first, so each character that DrawStatusLine blanks shows up in
// the result.
TEST_F(StatusLine, NoConditionsLeaveTheRowEndBlankAndNegativesShowTheirSign) {
  hero.hp = -3;
  hero.experience = -7;
  level.depth = 1;
  for (int row = 57; row <= 59; ++row) {
    MoveCursor(row, 1);
    PrintText(std::string(80, '#'), false);
  }
  DrawStatusLine();
  // Negative values are printed straight after the colon, with no blank.
  EXPECT_EQ(ScreenRowText(0, 59), RowWith(" Gorm  HP:-3/30 Exp:-7", 1, ""));
  // "Dungeon Level: 1" is 16 characters long, so it starts at column 63 and still ends in column
  // 78.
  EXPECT_EQ(ScreenRowText(0, 58), RowWith("", 63, "Dungeon Level: 1"));
  // The equipment row is blanked only as far as column 55; the mini-map lies beyond.
  EXPECT_EQ(ScreenRowText(0, 57), std::string(55, ' ') + std::string(25, '#'));
}

// The equipment row lists the right hand, then the left hand, then the armour.
TEST_F(StatusLine, EquipmentRowShowsHandsAndArmourInTheirColours) {
  hero.rightHand = Ammo("Arrows", 14);
  hero.armor = Ammo("Pebbles", 3);
  DrawStatusLine();
  EXPECT_EQ(ScreenRowText(0, 57).substr(0, 56),
            RowWith(" Arrows (14) Pebbles (3)", 1, "").substr(0, 56));
  // ItemDescription is called for the colour it leaves set as the foreground, which must match the
  // first letter of the right-hand item.
  ItemDescription(hero.rightHand);
  EXPECT_EQ(ScreenForegroundAt(0, 57, 2), ForegroundColour());
  EXPECT_NE(ForegroundColour(), 0xFFFFFFu);
  hero.leftHand = Ammo("Bolts", 5);
  DrawStatusLine();
  // With a left-hand item, "Bolts (5)" sits between the other two.
  EXPECT_EQ(ScreenRowText(0, 57).substr(0, 30), " Arrows (14) Bolts (5) Pebbles");
}

// The status line also redraws the message box after ClearScreen: its corner is at row 45, column
// 2, and the message is on row 46 from column 3.
TEST_F(StatusLine, RedrawsTheMessageBoxAndIgnoresACharacterOffTheGrid) {
  ShowMessage("Stairs up");
  ClearScreen();
  // The cell under a character off the grid is not read as water.
  hero.x = -1;
  hero.y = 500;
  DrawStatusLine();
  EXPECT_EQ(ScreenCharAt(0, 45, 2), '\xC9');
  EXPECT_EQ(ScreenRowText(0, 46).substr(2, 9), "Stairs up");
  EXPECT_EQ(ScreenRowText(0, 59).find("(Water)"), std::string::npos);
}

}  // namespace
