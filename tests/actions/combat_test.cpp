// Melee and shots: to-hit and damage of each hand, shield bashes, kills, experience and drops.
#include <gtest/gtest.h>

#include <string>

#include "actions/melee.h"
#include "core/random.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "monsters/monster_slots.h"
#include "presentation/messages.h"
#include "support/draws.h"
#include "support/fixtures.h"
#include "support/levels.h"
#include "support/scenario.h"

namespace {

class CombatTest : public GameTest {
 protected:
  // The base fixture's setup runs first; then the log is emptied so that Log() holds only this
  // test's lines, and the character is placed at (20, 20) on an open level.
  void SetUp() override {
    GameTest::SetUp();
    ClearMessageLog();
    StartOnOpenLevel(20, 20);
  }

  // A monster with a known defense: agility 0 and bare armor give a roll of 1..defense.
  Monster& Target(int hp, int defense) {
    // Every call uses slot 1 and cell (21, 20), the character's east neighbour, so
    // AttackMonster(1, ...) and a right-arrow bump both reach it; the second half of a test can
    // place a fresh target there again.
    Monster& monster = PlaceMonster(1, 2002, 21, 20, hp);  // a Giant Bat
    monster.vision = 0;  // it never notices the character, so it never strikes back
    monster.armor.category = kArmor;
    monster.armor.word[kArmorAc] = defense;
    return monster;
  }

  // Every word but skill, damage and hands stays zero, so the weapon starts unevaluated with no
  // to-hit or damage modifier.
  static Item Weapon(int skill, int damage) {
    Item weapon{};
    weapon.category = kWeapon;
    weapon.id = 601;
    weapon.word[kWeaponSkill] = skill;
    weapon.word[kWeaponDamage] = damage;
    weapon.word[kWeaponHands] = 1;
    return weapon;
  }

  static Item Shield(int ac) {
    Item shield{};
    shield.category = kShield;
    shield.id = 805;
    shield.word[kArmorAc] = ac;
    return shield;
  }

  // MessageLine(0) is the newest line, so walking from the top index down gives the log oldest
  // first: Log()[0] is the first message of an attack and back() the last.
  std::vector<std::string> Log() const {
    std::vector<std::string> lines;
    for (int i = kMessageLines - 1; i >= 0; --i) {
      if (!MessageLine(i).empty()) lines.push_back(MessageLine(i));
    }
    return lines;
  }
};

// Skill 55 with dexterity modifier 1 rates 6. The -3 and -9 modifiers count only after evaluation:
// to-hit 6 becomes 3, and damage 6 - 9 = -3 is held at 1. Dodging while standing in water then
// takes to-hit from 3 to 1. Codes 0 and 9 rate 0.
TEST_F(CombatTest, WeaponToHitAndDamageRules) {
  Item weapon = Weapon(WeaponCode(kSwordSkill), 6);
  weapon.word[kWeaponToHitMod] = -3;
  weapon.word[kWeaponDamageMod] = -9;
  hero.skills[kSwordSkill] = 55;
  hero.dexterityMod = 1;
  EXPECT_EQ(WeaponSkillRating(WeaponCode(kSwordSkill)), 6);  // 5.5 + 1 = 6.5 rounds to 6
  EXPECT_EQ(WeaponToHit(weapon), 6);                         // an unevaluated curse does not count
  EXPECT_EQ(WeaponDamage(weapon), 6);
  weapon.word[kWeaponEvaluated] = 1;
  EXPECT_EQ(WeaponToHit(weapon), 3);
  EXPECT_EQ(WeaponDamage(weapon), 1);  // never below 1
  hero.dodging = 1;
  level.tiles[Cell(20, 20)] = kWater;
  EXPECT_EQ(WeaponToHit(weapon), 1);
  EXPECT_EQ(WeaponSkillRating(0), 0);
  EXPECT_EQ(WeaponSkillRating(9), 0);
}

TEST_F(CombatTest, SecondWeaponStrikesWithBothToHitsAndOnlyIfTheMonsterLives) {
  Target(100, 20);
  hero.rightHand = Weapon(WeaponCode(kMeleeSkill), 3);
  hero.leftHand = Weapon(WeaponCode(kMeleeSkill), 3);
  hero.skills[kMeleeSkill] = 80;  // to-hit 8 per weapon
  // Right hand: roll 9 misses to-hit 8. Left hand: roll 16 against 16 hits.
  ScriptRandomReals({RealFor(9, 1, 20), RealFor(16, 1, 20)});
  AttackMonster(1, kMelee);
  const std::vector<std::string> log = Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "You missed the Giant Bat.");
  EXPECT_EQ(log[1], "You hit the Giant Bat for 3 pts damage.");

  // Hit points 2 against damage 5 make the first blow a kill, and maxHp 33 is the experience it
  // earns. Only one roll is scripted, and the log ends after the kill line.
  ClearMessageLog();
  Monster& bat = Target(2, 20);
  bat.maxHp = 33;
  hero.rightHand.word[kWeaponDamage] = 5;
  hero.rightHand.word[kWeaponSkill] = WeaponCode(kFlailSkill);
  hero.leftHand = Shield(5);
  ScriptRandomReals({0.0});
  AttackMonster(1, kMelee);
  EXPECT_EQ(Log()[0], "You hit the Giant Bat for 5 pts damage.");
  EXPECT_EQ(Log()[1], "You killed the Giant Bat.");
  EXPECT_EQ(Log().size(), 2u);  // neither the shield nor another blow follows
  EXPECT_EQ(hero.experience, 33);
  EXPECT_EQ(hero.totalExperience, 33);
  // The bat is gone from its cell once killed.
  EXPECT_EQ(MonsterAt(21, 20), 0);
}

// Skill 50 gives to-hit 5, and scanning adds 10, so a roll of 15 hits. Bare-handed, a roll of 6
// misses to-hit 5, because the scan bonus no longer applies.
TEST_F(CombatTest, ScannedBonusForWeaponsOnly) {
  Monster& bat = Target(100, 20);
  bat.scanned = 1;
  hero.rightHand = Weapon(WeaponCode(kMeleeSkill), 1);
  hero.skills[kMeleeSkill] = 50;  // to-hit 5, plus 10 when scanned
  ScriptRandomReals({RealFor(15, 1, 20)});
  AttackMonster(1, kMelee);
  EXPECT_EQ(Log().back(), "You hit the Giant Bat for 1 pts damage.");

  ClearMessageLog();
  hero.rightHand = Item{};
  Target(100, 20).scanned = 1;
  ScriptRandomReals({RealFor(6, 1, 20)});
  AttackMonster(1, kMelee);
  EXPECT_EQ(Log().back(), "You missed the Giant Bat.");
}

// With defense 1 the roll can only be 1, so this test needs no scripted roll.
TEST_F(CombatTest, BareHandsCanHitForNothing) {
  Target(100, 1);
  hero.strength = 4;              // a tenth of 4 rounds to no damage at all
  hero.skills[kMeleeSkill] = 10;  // to-hit 1 against a roll of 1
  AttackMonster(1, kMelee);
  EXPECT_EQ(Log()[0], "You hit the Giant Bat for 0 pts damage.");
  EXPECT_EQ(level.monsters[0].hp, 100);
}

// The stats and the shield stay the same across both bashes; only the hand changes, and the damage
// differs by one (6 in the right hand, 7 in the left).
TEST_F(CombatTest, ShieldBashesRoundDifferentlyInEachHand) {
  hero.strength = 14;
  hero.strengthMod = 1;
  hero.skills[kShieldSkill] = 1000;
  Target(100, 1);
  hero.rightHand = Shield(5);
  ShieldBash(1);
  EXPECT_EQ(Log()[0], "You bash the Giant Bat for 6 pts damage.");
  ClearMessageLog();
  hero.rightHand = Item{};
  hero.leftHand = Shield(5);
  ShieldBash(1);
  EXPECT_EQ(Log()[0], "You bash the Giant Bat for 7 pts damage.");
}

// The skeleton's catalogue ids become floor ids: weapon 4025 lands as 625 and armor 3005 as 705,
// while the shield and supply 103 stay as they are. All four land within one cell of (30, 30).
TEST_F(CombatTest, ASkeletonLeavesItsCatalogueItemsAround) {
  Monster& skeleton = PlaceMonster(1, 2019, 30, 30, 1);
  skeleton.maxHp = 40;
  skeleton.weapon.category = kWeapon;
  skeleton.weapon.id = 4025;
  SetItemName(skeleton.weapon, "Battle Axe");
  skeleton.offHand = Shield(6);
  skeleton.armor.category = kArmor;
  skeleton.armor.id = 3005;
  skeleton.loot.category = kSupply;
  skeleton.loot.id = 103;
  KillMonster(1);
  EXPECT_EQ(MessageLine(0), "You killed the Skeleton.");
  int weapons = 0, shields = 0, armors = 0, supplies = 0;
  for (int x = 29; x <= 31; ++x) {
    for (int y = 29; y <= 31; ++y) {
      const Item& item = level.floorItems[Cell(x, y)];
      weapons += item.category == kWeapon && item.id == 625;
      shields += item.category == kShield;
      armors += item.category == kArmor && item.id == 705;
      supplies += item.category == kSupply && item.id == 103;
    }
  }
  // A sum of 4 and a product of 1 hold together only when each count is exactly 1.
  EXPECT_EQ(weapons + shields + armors + supplies, 4);
  EXPECT_EQ(weapons * shields * armors * supplies, 1);
  EXPECT_EQ(level.monsters[0].kind, 0);
}

// For the bat, weapon 4050 and armor 3011 leave nothing behind. The whole floor is counted, and
// only the loot remains, on the death cell.
TEST_F(CombatTest, NaturalWeaponsAndMonsterOnlyArmorVanish) {
  Monster& bat = PlaceMonster(1, 2002, 30, 30, 1);
  bat.weapon.category = kWeapon;
  bat.weapon.id = 4050;
  bat.armor.category = kArmor;
  bat.armor.id = 3011;
  bat.loot.category = kSupply;
  bat.loot.id = 101;
  KillMonster(1);
  int items = 0;
  for (const Item& item : level.floorItems) items += item.category != 0;
  EXPECT_EQ(items, 1);
  EXPECT_EQ(level.floorItems[Cell(30, 30)].id, 101);
}

TEST_F(CombatTest, BumpingWithABowAndNoAmmunitionDoesNothing) {
  Target(100, 1);
  // The watcher at (60, 60) moves only when a monster turn runs, so its x staying 60 shows that
  // the refused bump cost no turn.
  Monster& watcher = PlaceMonster(2, 2002, 60, 60, 10);
  watcher.wanderDir = 2;
  hero.rightHand = Weapon(WeaponCode(kBowSkill), 8);
  hero.rightHand.id = 643;
  hero.rightHand.word[kWeaponHands] = 2;
  PlayKeys({kKeyRight});
  EXPECT_EQ(MessageLine(0), "No ammo for weapon.");
  EXPECT_EQ(level.monsters[0].hp, 100);
  EXPECT_EQ(watcher.x, 60);  // no turn passed
}

}  // namespace
