// Descriptions, what the details page shows, and evaluation.
#include "items/description.h"

#include <gtest/gtest.h>

#include <string>

#include "items/catalogue.h"
#include "items/evaluation.h"
#include "items/item_test_support.h"

using DescriptionTest = ItemTest;

// Each case pairs an item, built from category, id, name and a few words, with the single line
// ItemDescription must return. Unevaluated items show "* " and their name, even when cursed.
// Evaluated ones add their modifiers, and cursed ones end in "Cursed". An unset jewel effect and
// effect 99 both read "No effect +0", and potion effect 8 leaves an empty effect name between "of"
// and the magnitude.
TEST_F(DescriptionTest, OneLineDescriptions) {
  struct Case {
    Item item;
    const char* text;
  } cases[] = {
      {MakeItem(kRing, 401, "Ruby Ring"), "* Ruby Ring"},
      {MakeItem(kRing, 401, "Ruby Ring",
                {{kJewelEvaluated, 1}, {kJewelEffect, 28}, {kJewelMagicMod, 5}}),
       "Ruby Ring (To-Hit +5)"},
      {MakeItem(
           kRing, 401, "Ruby Ring",
           {{kJewelEvaluated, 1}, {kJewelCursed, 1}, {kJewelEffect, 28}, {kJewelMagicMod, -3}}),
       "Ruby Ring (To-Hit -3) Cursed"},
      {MakeItem(kWeapon, 612, "Longsword",
                {{kWeaponEvaluated, 1}, {kWeaponToHitMod, 2}, {kWeaponDamageMod, -1}}),
       "Longsword (+2, -1)"},
      {MakeItem(kLight, 52, "Torch", {{kLightTurns, 1500}}), "Torch (1500 turns)"},
      {MakeItem(kAmmo, 72, "Arrows", {{kAmmoCount, 14}}), "Arrows (14)"},
      {MakeItem(kShield, 805, "Chain shld",
                {{kArmorEvaluated, 1}, {kArmorCursed, 1}, {kArmorAc, -6}, {kShieldDefenseMod, -2}}),
       "Chain shld AC: -6 (-2) Cursed"},
      {MakeItem(kPotion, 301, "Red Potion",
                {{kPotionEvaluated, 1}, {kPotionEffect, 7}, {kPotionMagnitude, 12}}),
       "Red Potion of Health (+12)"},
      {MakeItem(kNecklace, 201, "Ruby Necklace",
                {{kJewelEvaluated, 1}, {kJewelEffect, 1}, {kJewelMagicMod, -1}}),
       "Ruby Necklace (Str -1)"},
      {MakeItem(kRing, 402, "Diamond Ring", {{kJewelEvaluated, 1}, {kJewelEffect, 1}}),
       "Diamond Ring (Str +0)"},
      {MakeItem(kRing, 402, "Diamond Ring", {{kJewelEvaluated, 1}}), "Diamond Ring (No effect +0)"},
      {MakeItem(kRing, 402, "Diamond Ring", {{kJewelEvaluated, 1}, {kJewelEffect, 99}}),
       "Diamond Ring (No effect +0)"},
      {MakeItem(kShield, 802, "Cuirboli shld",
                {{kArmorEvaluated, 1}, {kArmorAc, 3}, {kShieldDefenseMod, -2}}),
       "Cuirboli shld AC: 3 (-2)"},
      {MakeItem(
           kShield, 802, "Cuirboli shld",
           {{kArmorEvaluated, 1}, {kArmorAc, 3}, {kShieldDefenseMod, 2}, {kArmorDefenseMod, 9}}),
       "Cuirboli shld AC: 3 (+2)"},
      {MakeItem(kArmor, 701, " Leather Armor", {{kArmorEvaluated, 1}, {kArmorAc, 2}}),
       "Leather Armor AC: 2 (+0)"},
      {MakeItem(kScroll, 1004, "Scroll"), "* Scroll"},
      {MakeItem(kScroll, 1004, "Scroll", {{kScrollEvaluated, 1}}), "Scroll of Scan"},
      {MakeItem(kScroll, 1099, "Scroll", {{kScrollEvaluated, 1}}), ""},
      {MakeItem(kWeapon, 604, "Dagger", {{kWeaponCursed, 1}, {kWeaponToHitMod, -2}}), "* Dagger"},
      {MakeItem(kArmor, 707, "Plate Armor", {{kArmorCursed, 1}, {kArmorAc, -8}}), "* Plate Armor"},
      {MakeItem(kSupply, 103, "Bread", {{kSupplyKnown, 1}, {kSupplyHealth, 5}}),
       "Bread (5 health)"},
      {MakeItem(kSupply, 104, "Some coins", {{kSupplyAmount, 6}}), "* Some coins"},
      {MakeItem(kWand, 501, "Wand", {{kWandEvaluated, 1}, {kWandCharges, 3}, {kWandDamage, 12}}),
       "Wand (Chg: 3, Dam: 12)"},
      {MakeItem(kWand, 501, "Wand", {{kWandCharges, 3}}), "* Wand"},
      {MakeItem(
           kPotion, 303, "Green Potion",
           {{kPotionEvaluated, 1}, {kPotionCursed, 1}, {kPotionEffect, 1}, {kPotionMagnitude, -4}}),
       "Green Potion of Decrease Str (-4)"},
      {MakeItem(kPotion, 303, "Green Potion", {{kPotionEvaluated, 1}, {kPotionEffect, 8}}),
       "Green Potion of  (+0)"},
      {MakeItem(kLight, 53, "Candle", {{kLightTurns, 9}}), "Candle"},
      {MakeItem(0, 0, "Longsword"), ""},
      {MakeItem(kCrownOnFloor, 901, "Crown of Ostrevin"), ""},
  };
  // The shield cases show only the shield's own defence word: the armor defence word of 9 is
  // ignored. The leading blank of " Leather Armor" is dropped, scroll 1099, category 0 and the
  // floor crown give an empty line, and the candle with 9 turns shows no count.
  for (const Case& c : cases) EXPECT_EQ(ItemDescription(c.item), c.text);
}

// ItemDescription leaves the drawing colour set to the item's category colour, so the next text
// printed takes it. For an empty item it leaves the colour untouched.
TEST_F(DescriptionTest, DescriptionSelectsTheCategoryColourOnlyWhenNotEmpty) {
  const auto colourAfter = [](const Item& item) {
    // A known starting colour is set first, so the third case can tell that the colour was not
    // changed.
    SetColour(0x123456, 0);
    ItemDescription(item);
    // Printing one character at (1, 1) and reading that cell's foreground shows the colour active
    // after the description.
    MoveCursor(1, 1);
    PrintText("x", false);
    return ScreenForegroundAt(0, 1, 1);
  };
  EXPECT_EQ(colourAfter(MakeItem(kAmmo, 71, "Bolts")), 0xFF0000u);
  // These match the values CategoryColour gives for ammo and scrolls in the generator tests.
  EXPECT_EQ(colourAfter(MakeItem(kScroll, 1001, "Scroll")), 0xD2B48Cu);
  EXPECT_EQ(colourAfter(MakeItem(0, 0, "")), 0x123456u);
}

TEST_F(DescriptionTest, EvaluationTruncatesTheSkillAndPaysTheRewardOnce) {
  hero.skills[kEvaluateSkill] = 15;  // 15 / 10 = 1
  Item ring = MakeItem(kRing, 401, "Ruby Ring", {{kJewelLevel, 5}, {kJewelReward, 300}});
  // The check rolls from 1 to the item level of 5. A roll of 2 against the truncated skill of 1
  // fails and sets neither the flag nor any experience.
  ScriptRandomReals({RealFor(2, 1, 5)});
  EXPECT_EQ(EvaluateItem(ring), "Evaluation failed.");
  EXPECT_EQ(ring.word[kJewelEvaluated], 0);
  EXPECT_EQ(hero.experience, 0);

  // A roll of 1 passes. Experience and total experience both grow by reward plus level, 300 + 5 =
  // 305, and the reward word is zeroed.
  ScriptRandomReals({RealFor(1, 1, 5)});
  EvaluateItem(ring);
  EXPECT_EQ(ring.word[kJewelEvaluated], 1);
  EXPECT_EQ(ring.word[kJewelReward], 0);
  EXPECT_EQ(hero.experience, 305);
  EXPECT_EQ(hero.totalExperience, 305);
  // Marking the already evaluated ring again pays neither the reward nor the level.
  MarkEvaluated(ring);
  EXPECT_EQ(hero.experience, 305);
}

// A scroll made here has no level word set. The first draw rolls a difficulty of 17 from 1 to 40,
// and the second roll of 3 from 1 to 17 is checked against 1000 / 10 = 100. The experience earned
// equals the rolled difficulty.
TEST_F(DescriptionTest, EvaluationWithoutALevelGrantsTheRolledDifficulty) {
  hero.skills[kEvaluateSkill] = 1000;
  Item scroll = MakeItem(kScroll, 1001, "Scroll");
  ScriptRandomReals({RealFor(17, 1, 40), RealFor(3, 1, 17)});
  EvaluateItem(scroll);
  EXPECT_EQ(scroll.word[kScrollEvaluated], 1);
  EXPECT_EQ(hero.experience, 17);
}

// Supplies, lights, ammo, an empty item and category 42 have no evaluated word. For them
// EvaluateItem takes no draw and gives no experience.
TEST_F(DescriptionTest, PlacesWithoutAnEvaluatedWordAreNotChecked) {
  hero.skills[kEvaluateSkill] = 1000;
  Item places[] = {MakeItem(kSupply, 101, "Hunk of meat"), MakeItem(kLight, 52, "Torch"),
                   MakeItem(kAmmo, 72, "Arrows"), Item{}, MakeItem(42, 0, "")};
  for (Item& item : places) {
    ScriptRandomReals({0.5});
    EvaluateItem(item);
    // The single scripted real must still be unread, and it is cleared so each item starts from
    // one.
    EXPECT_EQ(ScriptedRealsLeft(), 1);
    ClearScriptedReals();
  }
  EXPECT_EQ(hero.experience, 0);
  EXPECT_EQ(hero.totalExperience, 0);
}
