// The details page of one item: its frame, title and lines, and the key that ends it.
#include "views/item_details.h"

#include <gtest/gtest.h>

#include <string>

#include "items/item_test_support.h"
#include "presentation/screen.h"

using ItemDetailsTest = ItemTest;

// The key "x" only ends the page, and it is consumed. The name is empty, so the title is just the
// frame text padded to 16 columns at column 32.
TEST_F(ItemDetailsTest, DetailsOfAnEmptySlotShowOnlyTheFrameAndTitle) {
  HeadlessPushKeys({"x"});
  ShowItemDetails(hero.leftHand);
  EXPECT_EQ(ScreenText(2, 32, 16), "  DETAILS FOR   ");
  EXPECT_EQ(ScreenText(59, 32, 17), "  Press any Key  ");
  // ScreenRow is indexed from 0, so index 1 is column 2, where the frame's corner characters sit
  // on rows 2 and 59.
  EXPECT_EQ(ScreenRow(2)[1], '\xC9');
  EXPECT_EQ(ScreenRow(59)[1], '\xC8');
  // Rows 3..58, columns 3..78, lie inside the frame and must stay blank.
  for (int row = 3; row <= 58; ++row) EXPECT_EQ(ScreenText(row, 3, 76), std::string(76, ' '));
  EXPECT_EQ(HeadlessKeysLeft(), 0);
}

// Each case gives the expected title and the detail lines in order. An unevaluated item shows only
// "Not evaluated". A scroll's title gains its kind ("OF TELEPORT") only once it is evaluated. A
// bag of coins shows no lines at all.
TEST_F(ItemDetailsTest, DetailLinesByCategory) {
  struct Case {
    Item item;
    const char* title;
    std::initializer_list<const char*> lines;
  } cases[] = {
      {MakeItem(kRing, 401, "Ruby Ring",
                {{kJewelEvaluated, 1}, {kJewelMagic, 1}, {kJewelEffect, 28}, {kJewelMagicMod, 5}}),
       "  DETAILS FOR RUBY RING  ",
       {"Evaluated", "Not cursed", "To-Hit", "Mod: 5"}},
      {MakeItem(kNecklace, 207, "Bronze Necklace", {{kJewelEvaluated, 1}, {kJewelCursed, 1}}),
       "  DETAILS FOR BRONZE NECKLACE  ",
       {"Evaluated", "Cursed", "Not magic"}},
      {MakeItem(kRing, 401, "Ruby Ring", {{kJewelMagic, 1}}),
       "  DETAILS FOR RUBY RING  ",
       {"Not evaluated"}},
      {MakeItem(kScroll, 1022, "Scroll", {{kScrollPower, 14}}),
       "  DETAILS FOR SCROLL  ",
       {"Not evaluated"}},
      {MakeItem(kScroll, 1022, "Scroll", {{kScrollEvaluated, 1}, {kScrollPower, 14}}),
       "  DETAILS FOR SCROLL OF TELEPORT  ",
       {"Evaluated", "Mod: 14"}},
      {MakeItem(kWeapon, 644, "Long Bow",
                {{kWeaponEvaluated, 1},
                 {kWeaponHands, 2},
                 {kWeaponStrength, 120},
                 {kWeaponSkill, 7},
                 {kWeaponDamage, 10},
                 {kWeaponToHitMod, -1},
                 {kWeaponDamageMod, 3}}),
       "  DETAILS FOR LONG BOW  ",
       {"Evaluated", "Not cursed", "Hands: 2", "Str req: 120", "Skill: Bow", "Damage: 10",
        "To hit mod: -1", "Damage mod: 3"}},
      {MakeItem(kShield, 803, "Ring shld",
                {{kArmorEvaluated, 1},
                 {kArmorStrength, 100},
                 {kArmorAc, 4},
                 {kShieldDefenseMod, 2},
                 {kShieldDefenseMagic, 7},
                 {kArmorMagicMod, 1}}),
       "  DETAILS FOR RING SHLD  ",
       {"Evaluated", "Not cursed", "Str req: 100", "AC: 4", "Def Mod: 2", "Def magic: 7",
        "Magic mod: 1"}},
      {MakeItem(
           kPotion, 302, "Yellow Potion",
           {{kPotionEvaluated, 1}, {kPotionCursed, 1}, {kPotionEffect, 7}, {kPotionMagnitude, -9}}),
       "  DETAILS FOR YELLOW POTION  ",
       {"Evaluated", "Effect: Damage", "Mod: -9"}},
      {MakeItem(kWand, 501, "Wand", {{kWandEvaluated, 1}, {kWandDamage, 8}, {kWandCharges, 2}}),
       "  DETAILS FOR WAND  ",
       {"Evaluated", "Dam: 8", "Charges: 2"}},
      {MakeItem(kLight, 51, "Lantern", {{kLightTurns, 2500}}),
       "  DETAILS FOR LANTERN  ",
       {"Turns: 2500"}},
      {MakeItem(kAmmo, 73, "Pebbles", {{kAmmoCount, 11}}),
       "  DETAILS FOR PEBBLES  ",
       {"Count: 11"}},
      {MakeItem(kSupply, 101, "Hunk of meat", {{kSupplyHealth, 25}}),
       "  DETAILS FOR HUNK OF MEAT  ",
       {"Health: 25"}},
      {MakeItem(kSupply, 105, "Bag of coins", {{kSupplyAmount, 5}}),
       "  DETAILS FOR BAG OF COINS  ",
       {}},
  };
  // Every case draws onto the screen the previous case left behind, so the blank checks below also
  // show that stale text was cleared.
  for (const Case& c : cases) {
    HeadlessPushKeys({"a", "b"});  // the first key ends the page, the rest are discarded
    ShowItemDetails(c.item);
    // Both pushed keys must be gone from the queue.
    EXPECT_EQ(HeadlessKeysLeft(), 0);
    const std::string title = c.title;
    EXPECT_EQ(ScreenText(2, CenteredColumn(title), title.size()), title);
    // Lines go on rows 4, 6, 8 and so on. The Long Bow's eight lines fill rows 4..18, and row 20
    // is then checked blank.
    int row = 4;
    for (const std::string line : c.lines) {
      // Each line is checked from column 4 through column 78 (4 + 75 - 1), so trailing text from a
      // longer line would fail the check.
      EXPECT_EQ(ScreenText(row, 4, 75), line + std::string(75 - line.size(), ' ')) << c.title;
      row += 2;
    }
    // The row after the last line must be blank from column 3 to column 78.
    EXPECT_EQ(ScreenText(row, 3, 76), std::string(76, ' ')) << c.title;
  }
}
