// Eating, quaffing and reading: checks, effects, caps and clamps, teleport and lifted curses.
#include "items/consumables.h"

#include <gtest/gtest.h>

#include "items/catalogue.h"
#include "items/equipment.h"
#include "items/item_test_support.h"

namespace {

// Potions are always item 301 at item level 10; uncursed unless told otherwise.
Item Potion(int effect, int magnitude, int cursed = 0) {
  return MakeItem(kPotion, 301, "Red Potion",
                  {{kPotionEffect, effect},
                   {kPotionMagnitude, magnitude},
                   {kPotionCursed, cursed},
                   {kPotionLevel, 10}});
}

// Scrolls are at item level 8 and count as evaluated unless told otherwise.
Item Scroll(int id, int power, int evaluated = 1) {
  return MakeItem(kScroll, id, "Scroll",
                  {{kScrollLevel, 8}, {kScrollEvaluated, evaluated}, {kScrollPower, power}});
}

class ConsumablesTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    hero.strength = 60;
    hero.endurance = 40;
    // maxHp 100 is the cap that the healing cases below are measured against.
    hero.maxHp = 100;
    hero.hp = 100;
    hero.vision = 10;
    // A skill of 100 against item level 10 or 8 never fails.
    hero.skills[kUseMagicSkill] = 1000;
    hero.skills[kReadAncientSkill] = 1000;
  }
};

}  // namespace

TEST_F(ConsumablesTest, FoodHealsUpToTheMaximum) {
  struct Case {
    int id, hp, after;
    const char* message;
  } cases[] = {{101, 90, 100, "Ate some meat."},
               {102, 50, 60, "Drank some ale."},
               {103, 99, 100, "Ate some bread."},
               {103, 130, 100, "Ate some bread."}};
  for (const Case& c : cases) {
    // Supply kinds are indexed from item 101.
    const SupplyKind& kind = kSupplyKinds[c.id - 101];
    hero.hp = c.hp;
    hero.pack[0] = MakeItem(kSupply, c.id, kind.name, {{kSupplyHealth, kind.health}});
    EXPECT_EQ(ConsumeItem(hero.pack[0]), c.message);
    EXPECT_EQ(hero.hp, c.after);
    ConsumeItem(hero.pack[0]);
    // Category 0 shows the pack slot was emptied once the food was used.
    EXPECT_EQ(hero.pack[0].category, 0) << c.id;
  }
  // Coins carry an amount instead of health. They are refused and stay in the pack.
  hero.pack[1] = MakeItem(kSupply, 104, "Some coins", {{kSupplyAmount, 4}});
  EXPECT_EQ(ConsumeItem(hero.pack[1]), "Cannot consume item.");
  EXPECT_EQ(hero.pack[1].category, kSupply);
}

TEST_F(ConsumablesTest, PotionEffectsWithTheirCapsAndClamps) {
  struct Case {
    const char* what;
    int effect, magnitude;
    int32_t Character::*field;
    int before, after;
  } cases[] = {
      {"decrease str stops at 1", 1, -80, &Character::strength, 60, 1},
      {"improve str", 1, 5, &Character::strength, 60, 65},
      {"decrease end stops at 1", 2, -50, &Character::endurance, 40, 1},
      {"decrease dex stops at 1", 3, -9, &Character::dexterity, 5, 1},
      {"improve agl", 4, 3, &Character::agility, 5, 8},
      {"decrease int", 5, -3, &Character::intelligence, 50, 47},
      {"decrease vis stops at 1", 6, -30, &Character::vision, 10, 1},
      {"improve vis stops at 20", 6, 30, &Character::vision, 10, 20},
      {"health capped", 7, 50, &Character::hp, 80, 100},
  };
  for (const Case& c : cases) {
    hero.maxHp = 100;
    hero.*(c.field) = c.before;
    // Potions with a negative magnitude are built cursed.
    hero.pack[0] = Potion(c.effect, c.magnitude, c.magnitude < 0 ? 1 : 0);
    ConsumeItem(hero.pack[0]);
    EXPECT_EQ(hero.*(c.field), c.after) << c.what;
    EXPECT_EQ(hero.pack[0].category, 0) << c.what;
  }
}

TEST_F(ConsumablesTest, StrengthAndEndurancePotionsRecomputeMaxHpOnly) {
  hero.pack[0] = Potion(1, -30, 1);
  EXPECT_EQ(ConsumeItem(hero.pack[0]), "Quaffed potion of Decrease Str");
  // Strength falling from 60 to 30 drops the maximum from 100 to 70. Experience rises by the
  // potion's level of 10.
  EXPECT_EQ(hero.maxHp, 70);
  EXPECT_EQ(hero.hp, 100);  // not capped
  EXPECT_EQ(hero.experience, 10);
  EXPECT_EQ(hero.totalExperience, 10);
}

TEST_F(ConsumablesTest, OnlyImprovingPotionsRaiseSkills) {
  struct Case {
    int effect, magnitude;
    Skill raised;
  } cases[] = {{3, 2, kSwordSkill}, {4, 2, kMeleeSkill}, {5, 2, kScanSkill}};
  for (const Case& c : cases) {
    for (int& skill : hero.skills) skill = 1000;
    // The cursed decreasing form leaves the skill at 1000.
    hero.pack[0] = Potion(c.effect, -c.magnitude, 1);
    ConsumeItem(hero.pack[0]);
    EXPECT_EQ(hero.skills[c.raised], 1000) << c.effect;
    hero.pack[0] = Potion(c.effect, c.magnitude);
    ConsumeItem(hero.pack[0]);
    EXPECT_EQ(hero.skills[c.raised], 1001) << c.effect;  // a skill over 750 grows by 1
  }
}

TEST_F(ConsumablesTest, CursedHealthPotionKillsWithoutTheQuaffedLine) {
  hero.hp = 10;
  hero.pack[0] = Potion(7, -12, 1);
  EXPECT_THROW(ConsumeItem(hero.pack[0]), ProgramEnded);
  // 10 - 12 leaves -2. Death ends the program before the potion is removed or the quaffed line is
  // written.
  EXPECT_EQ(hero.hp, -2);
  EXPECT_EQ(hero.pack[0].category, kPotion);
  for (int row = 1; row <= 60; ++row) {
    EXPECT_EQ(ScreenRow(row).find("Quaffed"), std::string::npos) << row;
  }
}

TEST_F(ConsumablesTest, FailedChecksKeepTheItem) {
  hero.skills[kUseMagicSkill] = 15;  // rounds to 2
  hero.pack[0] = Potion(1, 5);
  // A roll of 3 on 1..10 is above 2, so the check fails and the potion stays.
  ScriptRandomReals({RealFor(3, 1, 10)});
  EXPECT_EQ(ConsumeItem(hero.pack[0]), "Nothing seemed to happen.");
  EXPECT_EQ(hero.pack[0].category, kPotion);
  EXPECT_EQ(hero.strength, 60);
  // A roll of 2 passes and applies the +5.
  ScriptRandomReals({RealFor(2, 1, 10)});
  ConsumeItem(hero.pack[0]);
  EXPECT_EQ(hero.strength, 65);

  hero.skills[kReadAncientSkill] = 25;  // 2.5 rounds to 2
  hero.pack[1] = Scroll(1004, 14);
  // For scrolls the roll is on 1..8; 3 is above 2 and fails.
  ScriptRandomReals({RealFor(3, 1, 8)});
  EXPECT_EQ(ReadScroll(hero.pack[1]), "Failed to read scroll.");
  EXPECT_EQ(hero.pack[1].category, kScroll);
  hero.pack[2] = Scroll(1004, 14, 0);
  // An unevaluated scroll is refused outright.
  EXPECT_EQ(ReadScroll(hero.pack[2]), "Scroll not evaluated.");
  // Experience is still the 10 from the one successful potion, so failed and refused uses give
  // none.
  EXPECT_EQ(hero.experience, 10);
}

TEST_F(ConsumablesTest, ScrollsRaiseTheirSkillAndHeal) {
  hero.pack[0] = Scroll(1004, 14);
  EXPECT_EQ(ReadScroll(hero.pack[0]), "Read Scroll of Scan.");
  EXPECT_EQ(hero.skills[kScanSkill], 14);
  // Experience rises by the scroll's level of 8.
  EXPECT_EQ(hero.experience, 8);
  for (int id = 1002; id <= 1020; ++id) {
    const int before = hero.skills[id - 1002];
    hero.pack[0] = Scroll(id, 11);
    ReadScroll(hero.pack[0]);
    // Scrolls 1002..1020 each raise skill index id - 1002 by their power.
    EXPECT_EQ(hero.skills[id - 1002], before + 11) << id;
    EXPECT_EQ(hero.pack[0].category, 0);
  }
  hero.hp = 95;
  hero.pack[0] = Scroll(1001, 12);
  ReadScroll(hero.pack[0]);
  // Scroll 1001 heals: 95 + 12 stops at 100.
  EXPECT_EQ(hero.hp, 100);
}

TEST_F(ConsumablesTest, TeleportSkipsWallsDoorsStairsVaultsAndMonsters) {
  // All floor, with one obstacle on each diagonal cell from 2 to 8, a monster at 9 and water at
  // 10.
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) level.tiles[Cell(x, y)] = kFloor;
  }
  level.tiles[Cell(2, 2)] = kRock;
  level.tiles[Cell(3, 3)] = kDoorEastWest;
  level.tiles[Cell(4, 4)] = kOpenDoorEastWest;
  level.tiles[Cell(5, 5)] = kUpStairs;
  level.tiles[Cell(6, 6)] = kDownStairs;
  level.tiles[Cell(7, 7)] = kSecretWall;
  level.vault[Cell(8, 8)] = 1;
  level.monsters[3].kind = 2001;
  level.monsters[3].x = 9;
  level.monsters[3].y = 9;
  level.tiles[Cell(10, 10)] = kWater;
  // One (n, n) pair for each n from 2 to 10 on 2..78. Each cell from 2 to 9 is refused; water at
  // 10 is accepted, and all 18 reals are used.
  for (int n = 2; n <= 10; ++n) ScriptRandomReals({RealFor(n, 2, 78), RealFor(n, 2, 78)});
  hero.x = 40;
  hero.y = 40;
  TeleportCharacter();
  EXPECT_EQ(hero.x, 10);
  EXPECT_EQ(hero.y, 10);
  EXPECT_EQ(ScriptedRealsLeft(), 0);
}

TEST_F(ConsumablesTest, LiftCurseRestoresWeaponsArmorPotionsAndWornRings) {
  hero.pack[0] = MakeItem(
      kWeapon, 612, "Longsword",
      {{kWeaponCursed, 1}, {kWeaponToHitMod, -3}, {kWeaponDamageMod, -2}, {kWeaponDamage, 14}});
  hero.pack[26] = Potion(7, -12, 1);
  hero.armor = MakeItem(kArmor, 707, "Plate Armor",
                        {{kArmorCursed, 1},
                         {kArmorAc, -8},
                         {kArmorDefenseMod, -30},
                         {kArmorDefenseMagic, -10},
                         {kArmorMagicMod, -20},
                         {kArmorEvaluated, 1}});
  hero.leftHand = MakeItem(kShield, 805, "Chain shld",
                           {{kArmorCursed, 1}, {kArmorAc, -6}, {kShieldDefenseMod, -2}});
  hero.ringRight = MakeItem(kRing, 401, "Ruby Ring",
                            {{kJewelCursed, 1},
                             {kJewelEvaluated, 1},
                             {kJewelEffect, 1},
                             {kJewelMagicMod, -4},
                             {kJewelMagic, 1}});
  hero.neck = MakeItem(kNecklace, 201, "Ruby Necklace",
                       {{kJewelCursed, 1},
                        {kJewelEvaluated, 1},
                        {kJewelEffect, 28},
                        {kJewelMagicMod, -3},
                        {kJewelMagic, 1}});
  ApplyMagicEffect(hero.ringRight);
  ApplyMagicEffect(hero.neck);
  // The worn cursed ring and necklace, once applied, bring the maximum to 96.
  EXPECT_EQ(hero.maxHp, 96);
  const Item spare = MakeItem(kRing, 402, "Diamond Ring", {{kJewelMagicMod, 5}});
  hero.pack[1] = spare;  // not cursed: left alone

  // Lifting the curse flips the sign of each cursed item's negative modifiers and clears the
  // curse. The raw damage of 14 and the uncursed spare ring stay as they were.
  hero.pack[2] = Scroll(kScrollOfLiftCurse, 12);
  ReadScroll(hero.pack[2]);

  const Item& sword = hero.pack[0];
  EXPECT_EQ(sword.word[kWeaponCursed], 0);
  EXPECT_EQ(sword.word[kWeaponToHitMod], 3);
  EXPECT_EQ(sword.word[kWeaponDamageMod], 2);
  EXPECT_EQ(sword.word[kWeaponDamage], 14);
  EXPECT_EQ(hero.pack[26].word[kPotionMagnitude], 12);
  EXPECT_EQ(hero.armor.word[kArmorAc], 8);
  EXPECT_EQ(hero.armor.word[kArmorDefenseMod], 30);
  EXPECT_EQ(hero.armor.word[kArmorDefenseMagic], 10);
  EXPECT_EQ(hero.armor.word[kArmorMagicMod], 20);
  EXPECT_EQ(hero.armor.word[kArmorEvaluated], 1);
  EXPECT_EQ(hero.leftHand.word[kArmorAc], 6);
  EXPECT_EQ(hero.leftHand.word[kShieldDefenseMod], 2);
  EXPECT_EQ(hero.pack[1].word[kJewelMagicMod], 5);
  // The worn jewellery's modifiers follow the flip, so taking it off later returns to zero.
  EXPECT_EQ(hero.ringRight.word[kJewelMagicMod], 4);
  // The worn ring's flipped modifier is applied again, giving +4 strength, +3 to hit and a maximum
  // of 104.
  EXPECT_EQ(hero.strengthMod, 4);
  EXPECT_EQ(hero.maxHp, 104);
  EXPECT_EQ(hero.toHitMod, 3);
  // Removing both pieces undoes exactly what was applied, so the modifiers return to 0 and the
  // maximum to 100.
  RemoveItem(hero.ringRight, hero.pack[3]);
  RemoveItem(hero.neck, hero.pack[4]);
  EXPECT_EQ(hero.strengthMod, 0);
  EXPECT_EQ(hero.toHitMod, 0);
  EXPECT_EQ(hero.maxHp, 100);
}
