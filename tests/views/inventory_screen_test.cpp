// The inventory screen read back as text, driven by scripted keys.
#include "views/inventory_screen.h"

#include <gtest/gtest.h>

#include <cstring>

#include "items/catalogue.h"
#include "items/item_test_support.h"
#include "presentation/movement_keys.h"

namespace {

// Each test starts from ItemTest's state and adds a named, strong character standing in the middle
// of an 11 by 11 floor square.
class InventoryTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    // The blanks around the name are dropped on screen, where it is also upper-cased: the title
    // below reads "Inventory for ALDA".
    std::strcpy(hero.name, " Alda ");
    // 200 is well above the 50 that kDagger asks in kWeaponStrength.
    hero.strength = 200;
    // The floor runs from (5, 5) to (15, 15), so every cell next to (10, 10) is floor for the drop
    // test.
    for (int x = 5; x <= 15; ++x) {
      for (int y = 5; y <= 15; ++y) level.tiles[Cell(x, y)] = kFloor;
    }
    hero.x = 10;
    hero.y = 10;
  }
  // Opens the screen, presses the keys and stops at the next wait for a key.
  void Press(const std::vector<std::string>& keys) {
    // Keys left over from an earlier Press are cleared first, so each call sees only its own keys.
    HeadlessClearKeys();
    HeadlessPushKeys(keys);
    EXPECT_TRUE(EndsWaitingForKey(InventoryScreen));
  }
};

// The dagger is already evaluated, so it is listed without the "*" and as "Dagger (+0, +0)".
const Item kDagger =
    MakeItem(kWeapon, 604, "Dagger",
             {{kWeaponEvaluated, 1}, {kWeaponHands, 1}, {kWeaponStrength, 50}, {kWeaponLevel, 5}});

// The left half (columns 1..39) and the right half (40..80) of a row, without trailing blanks.
std::string LeftColumn(int row) { return ScreenRow(row, 1, 39); }
std::string RightColumn(int row) { return ScreenRow(row, 40); }

}  // namespace

// Pack slots 0..17 (a..r) fill the left half from row 18 in steps of two, and slots 18..25 (s..z)
// fill the right half from row 18 again. Slot 25 (z) lands on row 18 + 2 * 7 = 32 and slot 17 (r)
// on row 18 + 2 * 17 = 52. Worn slots 1..7 sit on rows 4 + 2 * (n - 1), so slot 7 is on row 16.
TEST_F(InventoryTest, LayoutRowsColumnsAndColours) {
  hero.foundCrown = 1;
  hero.foundGreenOrb = 1;
  hero.rightHand = kDagger;
  hero.light = MakeItem(kLight, 52, "Torch", {{kLightTurns, 1500}});
  hero.pack[0] = MakeItem(kAmmo, 72, "Arrows", {{kAmmoCount, 14}});
  hero.pack[17] = MakeItem(kScroll, 1001, "Scroll");
  hero.pack[18] = MakeItem(kPotion, 302, "Yellow Potion");
  hero.pack[25] = MakeItem(kRing, 403, "Emerald Ring");
  Press({});

  const std::string title = "Inventory for ALDA";
  // The title is centred and drawn in yellow.
  EXPECT_EQ(ScreenText(2, CenteredColumn(title), title.size()), title);
  EXPECT_EQ(ScreenForegroundAt(0, 2, CenteredColumn(title)), 0xFFFF00u);
  const char* found[] = {"Found Crown:      Yes", "Found Red Orb:    No", "Found Blue Orb:   No",
                         "Found Green Orb:  Yes", "Found Yellow Orb: No", "Found White Orb:  No"};
  // The six found flags fill rows 4, 6, ..., 14 of the left half.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(LeftColumn(4 + 2 * i), std::string(" ") + found[i]);
  EXPECT_EQ(RightColumn(4), "1 Right hand: Dagger (+0, +0)");
  EXPECT_EQ(RightColumn(6), "2 Left hand:");
  EXPECT_EQ(RightColumn(14), "6 Neck:");
  EXPECT_EQ(RightColumn(16), "7 Light: Torch (1500 turns)");
  EXPECT_EQ(ScreenRow(17), " " + std::string(78, '-'));
  EXPECT_EQ(LeftColumn(18), " a: Arrows (14)");
  EXPECT_EQ(RightColumn(18), "s: * Yellow Potion");
  EXPECT_EQ(LeftColumn(20), " b:");
  EXPECT_EQ(RightColumn(32), "z: * Emerald Ring");
  // Nothing follows z, so the right half is blank from row 34.
  EXPECT_EQ(RightColumn(34), "");
  // Row 52 is read whole because its right half is empty.
  EXPECT_EQ(ScreenRow(52), " r: * Scroll");
  EXPECT_EQ(ScreenRow(55), " * denotes item not evaluated.");
  EXPECT_EQ(ScreenRow(56), " " + std::string(78, '-'));
  EXPECT_EQ(MessageLine(),
            "(e)val, e(x)amine, (w)ield/wear, (r)ead, re(m)ove, (d)rop, (q)uaff/eat, ESC");

  // Column 2 holds a row's first character. Columns 5 and 43 are the first character after "a: "
  // and "s: " in each half: the name for Arrows, the "*" elsewhere. In "1 Right hand: Dagger" the
  // name starts in column 54, and in "7 Light: Torch" it starts in column 49. The label in column
  // 40 stays white while the items take other colours.
  struct Colour {
    int row, column;
    uint32_t colour;
  } colours[] = {
      {4, 40, 0xFFFFFF}, {4, 54, 0xFFD700},  {16, 49, 0xFFFF00}, {18, 2, 0xFFFFFF},
      {18, 5, 0xFF0000}, {18, 43, 0xE3701A}, {32, 43, 0x00CED1}, {52, 5, 0xD2B48C},
      {17, 2, 0xFFFF00}, {55, 2, 0xFFFF00},  {56, 2, 0xFFFF00},  {58, 2, 0xFFFFFF},
      {4, 2, 0xFFFFFF},
  };
  for (const Colour& c : colours) {
    EXPECT_EQ(ScreenForegroundAt(0, c.row, c.column), c.colour) << c.row << "," << c.column;
  }
}

// InventoryScreen is called directly because ESC makes it return. The "z" before it names an empty
// slot.
TEST_F(InventoryTest, EscapeLeavesWithTheScreenCleared) {
  hero.pack[0] = MakeItem(kAmmo, 72, "Arrows", {{kAmmoCount, 14}});
  // After ESC all 60 rows must read blank.
  HeadlessPushKeys({"z", "\x1b"});
  InventoryScreen();
  for (int row = 1; row <= 60; ++row) EXPECT_EQ(ScreenRow(row), "") << row;
}

// Upper-case command letters are taken, but upper-case answers are not. "A", the arrow key, "8"
// and "0" pick nothing, so the single scripted real (0.5) stays unused and no evaluation happens.
TEST_F(InventoryTest, CommandLettersInEitherCaseAnswersOnlyLowerCase) {
  // A skill of 1000 makes the evaluation checks pass in this test.
  hero.skills[kEvaluateSkill] = 1000;
  Item unknown = kDagger;
  unknown.word[kWeaponEvaluated] = 0;
  hero.pack[0] = unknown;
  hero.pack[1] = unknown;
  ScriptRandomReals({0.5});
  Press({"e", "A", "E", kKeyUp, "e", "8", "e", "0"});
  EXPECT_EQ(hero.pack[0].word[kWeaponEvaluated], 0);
  EXPECT_EQ(ScriptedRealsLeft(), 1);
  // "E" works as the command, and "a" and "b" pick the two daggers.
  Press({"e", "a", "E", "b"});
  EXPECT_EQ(hero.pack[0].word[kWeaponEvaluated], 1);
  EXPECT_EQ(hero.pack[1].word[kWeaponEvaluated], 1);
  EXPECT_EQ(LeftColumn(18), " a: Dagger (+0, +0)");
  const int experience = hero.experience;
  Press({"e", "a"});  // already evaluated: no check, no experience
  EXPECT_EQ(hero.experience, experience);
}

// Slot 4 is Ring Right (row 4 + 2 * 3 = 10) and slot 6 is the neck. Once evaluated, the ring's
// effect adds its 5 to toHitMod and the necklace's adds its 2 to defenseMod.
TEST_F(InventoryTest, EvaluatingWornJewelleryStartsItsEffect) {
  hero.ringRight =
      MakeItem(kRing, 401, "Ruby Ring",
               {{kJewelEffect, 28}, {kJewelMagicMod, 5}, {kJewelLevel, 5}, {kJewelMagic, 1}});
  hero.neck =
      MakeItem(kNecklace, 201, "Ruby Necklace",
               {{kJewelEffect, 27}, {kJewelMagicMod, 2}, {kJewelLevel, 5}, {kJewelMagic, 1}});
  // A failed check leaves the effect off.
  HeadlessPushKeys({"e", "6"});
  EXPECT_TRUE(EndsWaitingForKey(InventoryScreen));
  EXPECT_EQ(MessageLine(), "Evaluation failed.");
  EXPECT_EQ(hero.defenseMod, 0);

  // With the raised skill, both evaluations below pass.
  hero.skills[kEvaluateSkill] = 1000;
  Press({"e", "4", "e", "6"});
  EXPECT_EQ(hero.toHitMod, 5);
  EXPECT_EQ(hero.defenseMod, 2);
  EXPECT_EQ(RightColumn(10), "4 Ring Right: Ruby Ring (To-Hit +5)");
  // Removing the ring takes its +5 back off toHitMod and puts the ring in pack slot 0.
  Press({"m", "4"});
  EXPECT_EQ(hero.toHitMod, 0);
  EXPECT_EQ(hero.pack[0].id, 401);
}

// Slot 7 holds a light, slot 2 is the empty left hand and pack letter c is empty. No check is
// made, so the scripted real stays and no experience is gained.
TEST_F(InventoryTest, EvaluatingALightOrAnEmptySlotDoesNothing) {
  hero.skills[kEvaluateSkill] = 1000;
  hero.light = MakeItem(kLight, 52, "Torch");
  ScriptRandomReals({0.5});
  Press({"e", "7", "e", "2", "e", "c"});
  EXPECT_EQ(ScriptedRealsLeft(), 1);
  EXPECT_EQ(hero.experience, 0);
}

// The details page is drawn over the inventory, with the upper-cased name padded by two blanks on
// each side.
TEST_F(InventoryTest, ExamineSlotSevenShowsTheLight) {
  hero.light = MakeItem(kLight, 51, "Lantern", {{kLightTurns, 2500}});
  Press({"x", "7"});
  const std::string title = "  DETAILS FOR LANTERN  ";
  EXPECT_EQ(ScreenText(2, CenteredColumn(title), title.size()), title);
  EXPECT_EQ(ScreenText(4, 4, 11), "Turns: 2500");
}

// Digits name worn slots, so "w" followed by "2" or "1" moves nothing. "W" then "a" moves the
// dagger from pack slot 0 to the right hand, leaving slot a blank.
TEST_F(InventoryTest, WieldTakesPackLettersOnly) {
  hero.pack[0] = kDagger;
  hero.leftHand = MakeItem(kWand, 501, "Wand");
  Press({"w", "2", "w", "1"});
  EXPECT_EQ(hero.pack[0].id, 604);
  EXPECT_EQ(hero.rightHand.category, 0);
  Press({"W", "a"});
  EXPECT_EQ(hero.rightHand.id, 604);
  EXPECT_EQ(RightColumn(4), "1 Right hand: Dagger (+0, +0)");
  EXPECT_EQ(LeftColumn(18), " a:");
}

// All 26 pack slots are filled, so removing the right-hand dagger is refused and the dagger stays
// worn.
TEST_F(InventoryTest, RemoveWithAFullPackKeepsTheItemWorn) {
  hero.rightHand = kDagger;
  for (int slot = 0; slot < 26; ++slot) hero.pack[slot] = MakeItem(kAmmo, 71, "Bolts");
  Press({"m", "1"});
  EXPECT_EQ(MessageLine(), "No empty inventory slots.");
  EXPECT_EQ(hero.rightHand.id, 604);
  // Only slot 7 (letter h) is now free. "M" followed by "a" is not a worn slot, so only "m"
  // followed by "1" moves the dagger, into slot 7.
  ClearItem(hero.pack[7]);
  Press({"M", "a", "m", "1"});
  EXPECT_EQ(hero.pack[7].id, 604);
  EXPECT_EQ(hero.rightHand.category, 0);
}

// In the first Press, "r" is tried on the dagger, the potion, a digit and so on, and "q" on the
// dagger, the scroll, a digit and an empty slot. None of these is acted on, so the scripted real
// is untouched and both items stay in the pack.
TEST_F(InventoryTest, ReadAndQuaffIgnoreTheWrongItems) {
  hero.skills[kUseMagicSkill] = 1000;
  hero.skills[kReadAncientSkill] = 1000;
  hero.pack[0] = kDagger;
  hero.pack[1] = MakeItem(kPotion, 301, "Red Potion", {{kPotionEffect, 3}, {kPotionLevel, 2}});
  hero.pack[2] = MakeItem(kScroll, 1003, "Scroll", {{kScrollEvaluated, 1}, {kScrollLevel, 2}});
  ScriptRandomReals({0.5});
  Press({"r", "a", "r", "b", "r", "5", "q", "a", "q", "c", "q", "1", "q", "d"});
  EXPECT_EQ(ScriptedRealsLeft(), 1);
  EXPECT_EQ(hero.pack[1].category, kPotion);
  EXPECT_EQ(hero.pack[2].category, kScroll);
  // The scripted values are cleared before the real read and quaff.
  ClearScriptedReals();
  Press({"r", "c"});
  EXPECT_EQ(MessageLine(), "Read Scroll of Dodge.");
  Press({"Q", "b"});
  EXPECT_EQ(MessageLine(), "Quaffed potion of Improve Dex");
}

// "C" is an upper-case answer and is ignored. "c" drops the pebbles onto the character's cell (10,
// 10), and "3" drops the armour even though it is cursed. The armour lands on (10, 9), beside the
// occupied cell.
TEST_F(InventoryTest, DropFromPackAndSlotsAtTheCharactersCell) {
  hero.pack[2] = MakeItem(kAmmo, 73, "Pebbles", {{kAmmoCount, 12}});
  hero.armor = MakeItem(kArmor, 702, "Cuirboli Armor", {{kArmorCursed, 1}, {kArmorAc, -3}});
  Press({"d", "C", "d", "c", "d", "3"});
  EXPECT_EQ(level.floorItems[Cell(10, 10)].id, 73);
  EXPECT_EQ(level.floorItems[Cell(10, 9)].id, 702);
  EXPECT_EQ(hero.pack[2].category, 0);
  EXPECT_EQ(hero.armor.category, 0);
  // Slot 2, the left hand, is empty here.
  Press({"d", "2"});
  EXPECT_EQ(MessageLine(), "Nothing to drop.");
}
