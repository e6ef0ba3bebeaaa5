// Monster generation: the whole draw order of one monster, outfits, level bonus, names, slots.
#include "monsters/generation.h"

#include <gtest/gtest.h>

#include <set>

#include "core/modes.h"
#include "core/random.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "monsters/catalogue.h"
#include "monsters/monster_slots.h"
#include "support/draws.h"
#include "support/fixtures.h"
#include "support/levels.h"

namespace {

// Every test starts on an open level at depth 5 with fixed character attributes. With no recorded
// returns to that depth, this gives monster level 20.
class MonsterGenerationTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartOnOpenLevel(40, 40);
    level.depth = 5;  // monster level 20, difficulty rolls 1..20
    hero.strength = 50;
    hero.endurance = 40;
    hero.dexterity = 30;
    hero.agility = 20;
    hero.intelligence = 10;
  }
};

// RealFor(v, lo, hi) supplies the real that makes a draw over lo..hi come out as v. The script
// below therefore fixes every draw of one monster, in the order the generator makes them.
TEST_F(MonsterGenerationTest, OneSkeletonFromScriptedDraws) {
  ScriptRandomReals({
      RealFor(10, 1, 78),
      RealFor(12, 1, 78),  // cell
      RealFor(40, 1, 100),
      RealFor(60, 1, 100),
      RealFor(3, 1, 8),           // flee, regen, wander
      RealFor(2019, 2001, 2052),  // Skeleton
      RealFor(25, 1, 50),
      RealFor(15, 1, 20),  // strength 26.5 -> 26
      RealFor(20, 1, 40),
      RealFor(5, 1, 20),  // endurance 20.5 -> 20
      RealFor(15, 1, 30),
      RealFor(20, 1, 20),  // dexterity 17
      RealFor(10, 1, 20),
      RealFor(1, 1, 20),  // agility 10
      RealFor(5, 1, 10),
      RealFor(6, 1, 20),  // intelligence 6
      RealFor(7, 1, 20),
      RealFor(33, 1, 100),  // vision, scan difficulty
      // Armor: Chain Armor, level 9, not cursed, magic modifiers 3, 4, 5.
      RealFor(3005, 3001, 3013),
      RealFor(9, 1, 20),
      RealFor(50, 1, 100),
      RealFor(10, 1, 100),
      RealFor(3, 1, 10),
      RealFor(4, 1, 10),
      RealFor(5, 1, 10),
      // Weapon: Battle Axe, level 11, cursed, no bonus; the curse redraws both modifiers.
      RealFor(4025, 4001, 4049),
      RealFor(11, 1, 20),
      RealFor(5, 1, 100),
      RealFor(90, 1, 100),
      RealFor(14, 1, 20),
      RealFor(5, 1, 20),
      // One-handed, so a shield: Ring shld, not cursed, level 7, no catalogue modifiers, then
      // the monster's own modifiers 2, 3, 4.
      RealFor(803, 801, 807),
      RealFor(95, 1, 100),
      RealFor(7, 1, 20),
      RealFor(99, 1, 100),
      RealFor(99, 1, 100),
      RealFor(99, 1, 100),
      RealFor(1, 1, 100),
      RealFor(2, 1, 10),
      RealFor(3, 1, 10),
      RealFor(4, 1, 10),
      RealFor(101, 101, 105),  // loot: a hunk of meat
      // Level bonus applies; eight draws in the order of the rules.
      RealFor(20, 1, 100),
      RealFor(5, 1, 20),
      RealFor(6, 1, 20),
      RealFor(14, 1, 20),
      RealFor(15, 1, 20),
      RealFor(20, 1, 20),
      RealFor(16, 1, 20),
      RealFor(1, 1, 20),
      RealFor(10, 1, 20),
  });
  // Slot numbers start at 1, so slot 4 is stored in level.monsters[3].
  GenerateMonster(4);
  // No scripted real is left over. Any extra or missing draw in the generator shifts every value
  // after it and fails here.
  EXPECT_EQ(ScriptedRealsLeft(), 0);

  const Monster& m = level.monsters[3];
  EXPECT_EQ(m.kind, 2019);
  EXPECT_EQ(MonsterName(4), "Skeleton");
  EXPECT_EQ(m.x, 10);
  EXPECT_EQ(m.y, 12);
  EXPECT_EQ(m.fleeChance, 40);
  EXPECT_EQ(m.regenChance, 60);
  EXPECT_EQ(m.wanderDir, 3);
  // The attributes round their halves to even: 26.5 gives 26 and 20.5 gives 20.
  EXPECT_EQ(m.strength, 26);
  EXPECT_EQ(m.endurance, 20);
  EXPECT_EQ(m.dexterity, 17);
  EXPECT_EQ(m.agility, 10);
  EXPECT_EQ(m.intelligence, 6);
  EXPECT_EQ(m.vision, 7);
  EXPECT_EQ(m.scanDifficulty, 33);

  EXPECT_EQ(m.armor.category, kArmor);
  EXPECT_EQ(m.armor.id, 3005);
  EXPECT_EQ(ItemName(m.armor), "Chain Armor");
  // The armor class, strength and burden come from the catalogue entry for Chain Armor, since no
  // draw was scripted for them.
  EXPECT_EQ(m.armor.word[kArmorAc], 6);
  EXPECT_EQ(m.armor.word[kArmorLevel], 9);
  EXPECT_EQ(m.armor.word[kArmorCursed], 0);
  EXPECT_EQ(m.armor.word[kArmorDefenseMod], 3);
  EXPECT_EQ(m.armor.word[kArmorDefenseMagic], 4);
  EXPECT_EQ(m.armor.word[kArmorMagicMod], 5);
  EXPECT_EQ(m.armor.word[kArmorStrength], 160);
  EXPECT_EQ(m.armor.word[kArmorBurden], 5);

  EXPECT_EQ(m.weapon.id, 4025);
  EXPECT_EQ(ItemName(m.weapon), "Battle Axe");
  EXPECT_EQ(m.weapon.word[kWeaponCursed], 1);
  EXPECT_EQ(m.weapon.word[kWeaponToHitMod], -1);
  EXPECT_EQ(m.weapon.word[kWeaponDamageMod], 0);  // the redraw rounded to 0 again
  // A one-handed weapon on a monster whose kind draws its outfit is what brings the shield draws
  // that follow it.
  EXPECT_EQ(m.weapon.word[kWeaponHands], 1);
  EXPECT_EQ(m.weapon.word[kWeaponDamage], 9);
  EXPECT_EQ(m.weapon.word[kWeaponSkill], 3);

  EXPECT_EQ(m.offHand.category, kShield);
  EXPECT_EQ(m.offHand.id, 803);
  EXPECT_EQ(m.offHand.word[kArmorAc], 4);
  EXPECT_EQ(m.offHand.word[kShieldDefenseMod], 2);
  EXPECT_EQ(m.offHand.word[kShieldDefenseMagic], 3);
  EXPECT_EQ(m.offHand.word[kArmorMagicMod], 4);

  EXPECT_EQ(m.loot.category, kSupply);
  EXPECT_EQ(m.loot.id, 101);
  EXPECT_EQ(m.range, 1);
  EXPECT_EQ(m.isMagic, 0);

  EXPECT_EQ(m.defenseMod, 0);
  EXPECT_EQ(m.toHitMod, 1);
  EXPECT_EQ(m.strengthMod, 1);
  EXPECT_EQ(m.enduranceMod, 2);
  EXPECT_EQ(m.dexterityMod, 2);
  EXPECT_EQ(m.agilityMod, 2);
  EXPECT_EQ(m.intelligenceMod, 0);
  EXPECT_EQ(m.visionMod, 1);
  EXPECT_EQ(m.maxHp, 20 + 26 + 1 + 2);
  EXPECT_EQ(m.hp, m.maxHp);
}

TEST_F(MonsterGenerationTest, LevelBonusRoundsTenthsHalfToEven) {
  const struct {
    int b, expected;
  } cases[] = {{5, 0}, {6, 1}, {14, 1}, {15, 2}, {25, 2}, {26, 3}, {35, 4}};
  level.depth = 10;  // monster level 40
  for (const auto& c : cases) {
    Item weapon{};
    weapon.category = kWeapon;
    weapon.id = 4001;
    // level, not cursed, bonus applies, to-hit b, damage b
    ScriptRandomReals({0.0, 0.99, 0.0, RealFor(c.b, 1, 40), RealFor(c.b, 1, 40)});
    MonsterWeapon(weapon, level.monsters[0]);
    EXPECT_EQ(weapon.word[kWeaponToHitMod], c.expected) << c.b;
    EXPECT_EQ(weapon.word[kWeaponDamageMod], c.expected) << c.b;
  }
}

// Natural weapons draw their own damage rather than taking it from the catalogue. The fist's
// damage is limited by its owner's strength, and a natural weapon counts as two-handed.
TEST_F(MonsterGenerationTest, NaturalWeaponsDrawTheirDamage) {
  Monster owner{};
  owner.strength = 3;  // a fist of strength 3 can only hit for 1
  Item fist{};
  fist.category = kWeapon;
  fist.id = 4052;
  ScriptRandomReals({0.0, 0.99, 0.99, 0.999});
  MonsterWeapon(fist, owner);
  EXPECT_EQ(fist.word[kWeaponDamage], 1);
  EXPECT_EQ(fist.word[kWeaponHands], 2);
  EXPECT_EQ(ItemName(fist), "Fist");

  Item flame{};
  flame.category = kWeapon;
  flame.id = 4056;
  ScriptRandomReals({0.0, 0.99, 0.99, RealFor(40, 1, 40)});
  MonsterWeapon(flame, owner);
  EXPECT_EQ(flame.word[kWeaponDamage], 40);
  EXPECT_EQ(flame.word[kWeaponStrength], 0);
  EXPECT_EQ(flame.word[kWeaponSkill], 0);
}

// Ids 4042 to 4049 are missile weapons with a fixed range and ammunition id. Their loot is 10 to
// 20 rounds of that ammunition. Other weapons keep range 1 and get a supply with id 101 to 105.
TEST_F(MonsterGenerationTest, MissileWeaponsGiveRangeAndAmmunition) {
  const struct {
    int weaponId, range, ammoId;
  } cases[] = {{4042, 2, 73}, {4043, 4, 72}, {4044, 6, 72}, {4045, 8, 72}, {4046, 10, 72},
               {4047, 4, 71}, {4048, 6, 71}, {4049, 8, 71}, {4001, 1, 0},  {4050, 1, 0}};
  for (const auto& c : cases) {
    Monster monster{};
    monster.weapon.category = kWeapon;
    monster.weapon.id = c.weaponId;
    LootAndRange(monster);
    EXPECT_EQ(monster.range, c.range) << c.weaponId;
    if (c.ammoId != 0) {
      EXPECT_EQ(monster.loot.category, kAmmo) << c.weaponId;
      EXPECT_EQ(monster.loot.id, c.ammoId) << c.weaponId;
      EXPECT_GE(monster.loot.word[kAmmoCount], 10);
      EXPECT_LE(monster.loot.word[kAmmoCount], 20);
    } else {
      EXPECT_EQ(monster.loot.category, kSupply) << c.weaponId;
      EXPECT_GE(monster.loot.id, 101);
      EXPECT_LE(monster.loot.id, 105);
    }
  }
}

// Over many generated monsters: shields exactly with one-handed random weapons, the fixed
// ranges of the kind table, natural weapons never with a shield.
TEST_F(MonsterGenerationTest, OutfitsFollowTheKindTable) {
  std::set<int> kindsSeen;
  // Depths run through 1 to 25 as the seed changes: seed 24 gives 25 and seed 25 gives 1.
  for (int seed = 1; seed <= 60; ++seed) {
    SeedRandom(seed);
    level.depth = 1 + seed % 25;
    PopulateMonsters();
    for (int slot = 1; slot <= kMonsterSlots; ++slot) {
      const Monster& m = level.monsters[slot - 1];
      const MonsterKind* kind = FindMonsterKind(m.kind);
      ASSERT_NE(kind, nullptr);
      kindsSeen.insert(m.kind);
      const bool randomWeapon = kind->weaponId == kRandomOutfit;
      const bool oneHanded = m.weapon.word[kWeaponHands] == 1;
      EXPECT_EQ(m.offHand.category == kShield, randomWeapon && oneHanded) << m.kind;
      // A kind listed with range 1 is skipped, because its range can come from whatever missile
      // weapon it was given.
      if (kind->range != 1) {
        EXPECT_EQ(m.range, kind->range) << m.kind;
      }
      if (m.kind == 2006) {
        // The loot follows the weapon rather than the kind's range, so the Wisp still carries
        // supplies.
        EXPECT_EQ(m.loot.category, kSupply);  // a Wisp: range 6, supplies
      }
      EXPECT_EQ(m.isMagic, kind->isMagic ? 1 : 0);
      EXPECT_NE(MonsterAt(m.x, m.y), 0);
      EXPECT_FALSE(m.x == hero.x && m.y == hero.y);
      EXPECT_EQ(m.hp, m.maxHp);
    }
  }
  // Sixty populated levels must between them produce all 52 kinds, ids 2001 to 2052.
  EXPECT_EQ(kindsSeen.size(), 52u);
}

// From these cases, the result is 4 × depth + timesLeft[depth − 1]. With the crown found it is 100
// + timesLeft[depth − 1], and depth 0 reads no counter. For example, depth 7 gives 28 + 7 = 35;
// depth 25 gives 125 either way.
TEST_F(MonsterGenerationTest, MonsterLevelFollowsDepthAndTheCrown) {
  for (int d = 0; d < kDepths; ++d) level.timesLeft[d] = d + 1;
  level.downStairsY = 77;  // the fields on either side of the counters must never be read as one
  level.layout = 2;
  struct Case {
    int depth, crown, expected;
  } cases[] = {{0, 0, 0},  {0, 1, 100},     {1, 0, 4 + 1},     {1, 1, 100 + 1},
               {7, 0, 35}, {7, 1, 100 + 7}, {25, 0, 100 + 25}, {25, 1, 100 + 25}};
  for (const Case& c : cases) {
    level.depth = c.depth;
    hero.foundCrown = c.crown;
    EXPECT_EQ(MonsterLevel(), c.expected) << "depth " << c.depth << " crown " << c.crown;
  }
}

// Five kinds take a personal name in egg mode; every other kind keeps its plain name. A slot of
// kind 0 has an empty name.
TEST_F(MonsterGenerationTest, EggModeRenamesFiveKindsAtOnce) {
  const struct {
    int kind;
    const char* plain;
    const char* egg;
  } cases[] = {{2004, "Dragon", "Vurn the Dragon"},
               {2016, "Phantom Fungus", "Glim the Phantom Fungus"},
               {2020, "Troll", "Thrug the Troll"},
               {2023, "Wombat", "Dobb the Wombat"},
               {2027, "Flame Angel", "K!th the Flame Angel"},
               {2019, "Skeleton", "Skeleton"}};
  for (const auto& c : cases) {
    PlaceMonster(1, c.kind, 5, 5, 10);
    SetEggMode(false);
    EXPECT_EQ(MonsterName(1), c.plain);
    SetEggMode(true);
    EXPECT_EQ(MonsterName(1), c.egg);
  }
  level.monsters[0].kind = 0;
  EXPECT_EQ(MonsterName(1), "");
  // The egg mode outlives the test, so it is switched off before the test returns.
  SetEggMode(false);
}

// Two monsters share (20, 20), and MonsterAt reports the lower slot. Closed doors and the
// character's cell are not free for a monster; water is.
TEST_F(MonsterGenerationTest, SlotsAreFoundClearedAndKilled) {
  PlaceMonster(3, 2002, 20, 20, 10);
  PlaceMonster(5, 2003, 20, 20, 10);
  EXPECT_EQ(MonsterAt(20, 20), 3);
  EXPECT_EQ(MonsterAt(21, 20), 0);
  EXPECT_FALSE(IsFreeForMonster(20, 20));
  EXPECT_FALSE(IsFreeForMonster(hero.x, hero.y));
  level.tiles[Cell(30, 30)] = kDoorNorthSouth;
  EXPECT_FALSE(IsFreeForMonster(30, 30));
  level.tiles[Cell(31, 30)] = kWater;
  EXPECT_TRUE(IsFreeForMonster(31, 30));

  level.monsters[2].trail[Cell(7, 7)] = 4;
  level.monsters[2].fleeChance = 77;
  // ClearMonster resets the kind, the trail and the target, but leaves other fields such as
  // fleeChance untouched.
  ClearMonster(3);
  EXPECT_EQ(level.monsters[2].kind, 0);
  EXPECT_EQ(level.monsters[2].trail[Cell(7, 7)], 0);
  EXPECT_EQ(level.monsters[2].targetX, -1);
  EXPECT_EQ(level.monsters[2].fleeChance, 77);

  level.monsters[4].scanned = 1;
  KillAllMonsters();
  EXPECT_EQ(MonsterAt(20, 20), 0);
  EXPECT_EQ(level.monsters[4].x, 20);  // only the kind is touched by the cheat
  EXPECT_EQ(level.monsters[4].scanned, 1);
}

// One arrival fills only the lowest empty slot, slot 7, and leaves slot 10 empty.
TEST_F(MonsterGenerationTest, ArrivalFillsTheLowestEmptySlot) {
  level.depth = 25;  // arrival is certain
  PopulateMonsters();
  level.monsters[6].kind = 0;
  level.monsters[9].kind = 0;
  MonsterArrival();
  EXPECT_GT(level.monsters[6].kind, 0);
  EXPECT_EQ(level.monsters[9].kind, 0);
}

}  // namespace
