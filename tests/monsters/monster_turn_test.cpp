// The monster turn on hand-built levels: closing in, holding distance, trails, fleeing, doors.
#include "monsters/monster_turn.h"

#include <gtest/gtest.h>

#include <string>

#include "core/geometry.h"
#include "core/random.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "monsters/monster_slots.h"
#include "presentation/messages.h"
#include "support/fixtures.h"
#include "support/levels.h"

namespace {

// Each test places the character at (20, 20) on an open level with 1000 hit points, so no attack
// can end the test.
class MonsterTurnTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ClearMessageLog();
    StartOnOpenLevel(20, 20);
    hero.hp = hero.maxHp = 1000;
  }

  // A monster that always hits for a known amount when it attacks.
  Monster& Fighter(int slot, int x, int y) {
    // The huge dexterity makes every attack hit for the weapon's 5 damage. The chances of 1 and an
    // intelligence of 0 keep regenerating, fleeing and stepping back rare.
    Monster& monster = PlaceMonster(slot, 2002, x, y, 20);  // a Giant Bat
    monster.dexterity = 1000;
    monster.weapon.category = kWeapon;
    monster.weapon.word[kWeaponDamage] = 5;
    monster.regenChance = 1;
    monster.fleeChance = 1;
    monster.intelligence = 0;
    return monster;
  }

  // Checks every line of the message log for an exact match, wherever the message landed.
  bool LogHas(const std::string& text) {
    for (int n = 0; n < kMessageLines; ++n) {
      if (MessageLine(n) == text) return true;
    }
    return false;
  }
};

// A move and an attack never happen in the same turn. The first turn only closes in and records
// the character's column as the target.
TEST_F(MonsterTurnTest, MeleeMonsterClosesInThenAttacksNextMove) {
  Monster& bat = Fighter(1, 22, 20);
  MonsterTurn();
  EXPECT_EQ(bat.x, 21);
  EXPECT_EQ(bat.y, 20);
  EXPECT_EQ(hero.hp, 1000);
  EXPECT_EQ(bat.targetX, 20);

  MonsterTurn();
  EXPECT_EQ(bat.x, 21);
  EXPECT_EQ(hero.hp, 995);
  EXPECT_EQ(MessageLine(0), "The Giant Bat hits for 5 pts damage.");
}

// A monster at exactly its range of 4 shoots and stays put. At distance 2 it first steps back to 3
// and still shoots that turn, taking the second 5 points.
TEST_F(MonsterTurnTest, ArcherAttacksFromItsRangeAndStepsBackWhenTooClose) {
  Monster& archer = Fighter(1, 24, 20);
  archer.range = 4;
  MonsterTurn();
  EXPECT_EQ(archer.x, 24);  // at its range it shoots without moving
  EXPECT_EQ(hero.hp, 995);

  archer.x = 22;
  archer.intelligence = 100;  // always steps back first
  MonsterTurn();
  EXPECT_EQ(ChebyshevDistance({archer.x, archer.y}, {hero.x, hero.y}), 3);
  EXPECT_EQ(hero.hp, 990);
}

// The chaser cannot reach its next trail cell, so it stays put and its target becomes (−1, −1).
// Only the blocker in slot 2 attacks, and it misses.
TEST_F(MonsterTurnTest, BlockedTrailDropsTheTarget) {
  Monster& chaser = Fighter(1, 22, 20);
  Monster& blocker = Fighter(2, 21, 20);
  blocker.dexterity = -1000;  // never hits, so the character's hit points tell only of slot 1
  MonsterTurn();
  EXPECT_EQ(chaser.x, 22);
  EXPECT_EQ(chaser.targetX, -1);
  EXPECT_EQ(chaser.targetY, -1);
  EXPECT_EQ(hero.hp, 1000);
  EXPECT_TRUE(LogHas("The Giant Bat missed."));
}

// At 5 of 20 hit points a monster counts as badly hurt and steps away instead of attacking.
TEST_F(MonsterTurnTest, BadlyHurtMonsterFleesWithoutAttacking) {
  Monster& bat = Fighter(1, 21, 20);
  bat.maxHp = 20;
  bat.hp = 5;  // 25 percent: badly hurt
  bat.fleeChance = 100;
  MonsterTurn();
  EXPECT_EQ(hero.hp, 1000);
  EXPECT_EQ(ChebyshevDistance({bat.x, bat.y}, {hero.x, hero.y}), 2);

  // Walled in, it still does not attack in a move it chose to flee.
  FillTiles(20, 18, 24, 22, kRock);
  level.tiles[Cell(20, 20)] = kFloor;
  level.tiles[Cell(21, 20)] = kFloor;
  bat.x = 21;
  bat.y = 20;
  bat.hp = 5;
  MonsterTurn();
  EXPECT_EQ(bat.x, 21);
  EXPECT_EQ(hero.hp, 1000);

  // 25 percent still counts as badly hurt, while 26 does not.
  bat.maxHp = 200;
  bat.hp = 51;  // 25.5 percent rounds to 26: not badly hurt, so it fights
  MonsterTurn();
  EXPECT_EQ(hero.hp, 995);
}

// A rock wall runs down column 22 with a closed door at (22, 20). No noise passes the door, so the
// bat neither notices the character nor targets them, and simply follows its wander direction.
TEST_F(MonsterTurnTest, ClosedDoorBlocksSightAndNoise) {
  FillTiles(22, 1, 22, 78, kRock);
  level.tiles[Cell(22, 20)] = kDoorNorthSouth;
  Monster& bat = Fighter(1, 23, 20);
  bat.wanderDir = 2;  // east, away from the door
  level.noise[Cell(22, 20)] = 0.0;
  MonsterTurn();
  EXPECT_EQ(bat.aware, 0);
  EXPECT_EQ(bat.targetX, -1);
  EXPECT_EQ(bat.x, 24);  // it wandered on
}

// Monsters move in slot order. The second bat already sees the first one at (21, 20) and does not
// step onto that cell.
TEST_F(MonsterTurnTest, SecondMonsterSeesTheFirstOnesNewCell) {
  hero.x = hero.y = 60;  // far out of their sight
  level.noise[Cell(21, 20)] = 9.0;
  Monster& first = Fighter(1, 22, 20);
  Monster& second = Fighter(2, 20, 21);
  first.vision = second.vision = 1;
  MonsterTurn();
  EXPECT_EQ(first.x, 21);
  EXPECT_EQ(first.y, 20);
  EXPECT_NE(second.x == 21 && second.y == 20, true);
}

// Both 6.0 cells beat the 4.0 one. South wins the tie, so its direction number is below
// northwest's.
TEST_F(MonsterTurnTest, NoiseLeadsToTheLoudestFreeNeighbour) {
  hero.x = hero.y = 60;
  Monster& bat = Fighter(1, 30, 30);
  bat.vision = 1;
  level.noise[Cell(31, 30)] = 4.0;
  level.noise[Cell(29, 29)] = 6.0;
  level.noise[Cell(30, 31)] = 6.0;  // a tie goes to the lower direction number
  MonsterTurn();
  EXPECT_EQ(bat.x, 30);
  EXPECT_EQ(bat.y, 31);
}

// At full health a certain regeneration roll leaves hit points at the maximum.
TEST_F(MonsterTurnTest, RegenerationNeverPassesMaximum) {
  Monster& bat = Fighter(1, 40, 40);
  bat.regenChance = 100;
  Regenerate(1);
  EXPECT_EQ(bat.hp, bat.maxHp);
}

// Each case sets up the character through a plain function and names whether the attack is magic.
// Its scripted real is 0.0 only where combat awareness must count. Unevaluated armor counts only
// its ac plus armorMod: 5 + 1 = 6, while its defense modifier of 3 is ignored.
TEST_F(MonsterTurnTest, CharacterDefenseRules) {
  struct Case {
    const char* what;
    void (*setUp)();
    int magic;
    double awarenessReal;
    int expected;
  };
  const Case cases[] = {
      {"agility, modifiers, halves to even",
       [] {
         hero.agility = 55;
         hero.agilityMod = 1;
         hero.defenseMod = 2;
       },
       0, 0.99, 8},
      {"unevaluated armor counts its ac only",
       [] {
         hero.armor.category = kArmor;
         hero.armor.word[kArmorAc] = 5;
         hero.armor.word[kArmorDefenseMod] = 3;
         hero.armorMod = 1;
       },
       0, 0.99, 6},
      {"evaluated armor against magic",
       [] {
         hero.armor.category = kArmor;
         hero.armor.word[kArmorEvaluated] = 1;
         hero.armor.word[kArmorAc] = 5;
         hero.armor.word[kArmorDefenseMod] = 3;
         hero.armor.word[kArmorDefenseMagic] = 2;
         hero.armor.word[kArmorMagicMod] = 4;
         hero.magicDefenseMod = 1;
       },
       1, 0.99, 1 + 5 + 3 + 2 + 4},
      {"dodging", [] { hero.dodging = 1; }, 0, 0.99, 10},
      {"a shield in each hand, evaluated, against magic",
       [] {
         for (Item* shield : {&hero.rightHand, &hero.leftHand}) {
           shield->category = kShield;
           shield->word[kArmorEvaluated] = 1;
           shield->word[kArmorAc] = 3;
           shield->word[kShieldDefenseMod] = 1;
           shield->word[kShieldDefenseMagic] = 2;
           shield->word[kArmorMagicMod] = 1;
         }
         hero.armorMod = 1;
         hero.magicDefenseMod = 2;
       },
       1, 0.99, 2 + 2 * (3 + 1 + 1 + 2 + 1 + 2)},
      {"combat awareness, 12.5 rounds to 12",
       [] {
         hero.agility = 80;
         hero.skills[kAwarenessSkill] = 45;
       },
       0, 0.0, 12},
      {"combat awareness, 13.5 rounds to 14",
       [] {
         hero.agility = 90;
         hero.skills[kAwarenessSkill] = 45;
       },
       0, 0.0, 14},
      {"never below 1",
       [] {
         hero.armor.category = kArmor;
         hero.armor.word[kArmorAc] = -8;
       },
       0, 0.99, 1},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh character, so fields set by one case never reach the next.
    StartTestAfresh();
    c.setUp();
    ScriptRandomReals({c.awarenessReal});
    EXPECT_EQ(CharacterDefense(c.magic), c.expected) << c.what;
  }
}

// With to-hit 0, twenty attacks all miss. With to-hit 1 against the minimum defense of 1, a single
// attack lands for 5.
TEST_F(MonsterTurnTest, ToHitOfZeroAlwaysMissesAndDefenseOneAlwaysHits) {
  Monster& bat = Fighter(1, 21, 20);
  bat.dexterity = 0;
  bat.weapon.category = 0;
  for (int attack = 0; attack < 20; ++attack) MonsterAttack(1);
  EXPECT_EQ(hero.hp, 1000);
  bat.dexterity = 10;  // to-hit 1 against a defense of 1
  bat.weapon.category = kWeapon;
  MonsterAttack(1);
  EXPECT_EQ(hero.hp, 995);
}

}  // namespace
