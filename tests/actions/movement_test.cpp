// Stepping through the real command loop: walls, doors, water, traps, light, bashing.
#include <gtest/gtest.h>

#include <cstring>

#include "core/records.h"
#include "items/catalogue.h"
#include "presentation/messages.h"
#include "support/fixtures.h"
#include "support/levels.h"
#include "support/scenario.h"

namespace {

// Each test starts from the state below: the hero at 20,20 on an open level, and a watcher monster
// placed at 60,60, far enough away that it plays no part in what the hero does.
class MovementTest : public GameTest {
 protected:
  // TrapOutcomes also calls SetUp itself before each of its cases, so this must fully reset the
  // hero, the level and the watcher each time it runs.
  void SetUp() override {
    GameTest::SetUp();
    StartOnOpenLevel(20, 20);
    // A wandering monster far away shows whether the monsters had a turn.
    Monster& watcher = PlaceMonster(1, 2002, 60, 60, 10);
    // Direction 2 is east, as the disarm test in the search tests notes, so a monster turn moves
    // the watcher along x; vision 1 keeps it from noticing the hero at this distance.
    watcher.vision = 1;
    watcher.wanderDir = 2;
  }
  // Reads the x of monster index 0, which is taken to be the watcher placed in SetUp; any value
  // other than 60 means a monster turn passed.
  bool MonstersMoved() const { return level.monsters[0].x != 60; }
};

// Bumping rock leaves the hero in place and gives the monsters no turn, yet still rolls recovery:
// with recovery 100 the hp of 50 must rise, by at most 10.
TEST_F(MovementTest, WallCostsNoTurnButGivesTheRecoveryChance) {
  level.tiles[Cell(20, 19)] = kRock;
  hero.recovery = 100;
  hero.hp = 50;
  PlayKeys({kKeyUp});
  EXPECT_EQ(hero.y, 20);
  EXPECT_FALSE(MonstersMoved());
  EXPECT_GT(hero.hp, 50);
  EXPECT_LE(hero.hp, 60);
}

// The locked door blocks the step and plays thud.wav once, and it uses no turn.
TEST_F(MovementTest, LockedDoorThudsAndCostsNoTurn) {
  level.tiles[Cell(21, 20)] = kDoorNorthSouth;
  level.doorLocks[Cell(21, 20)][kLocked] = 1;
  PlayKeys({kKeyRight});
  EXPECT_EQ(hero.x, 20);
  EXPECT_EQ(MessageLine(0), "Door is locked.");
  EXPECT_EQ(SoundsPlayed("thud.wav"), 1);
  EXPECT_FALSE(MonstersMoved());
}

// Stepping into an unlocked door opens it and moves the hero onto it, and the door cell's trap
// never fires: hp stays 100 and the trap stays unfound. The second half checks that an east-west
// door opens to its own open tile.
TEST_F(MovementTest, UnlockedDoorOpensAndIsEnteredWithoutATrapCheck) {
  level.tiles[Cell(21, 20)] = kDoorNorthSouth;
  level.tiles[Cell(20, 21)] = kDoorEastWest;
  level.traps[Cell(21, 20)][kTrapPresent] = 1;
  level.traps[Cell(21, 20)][kTrapDamage] = 5;
  PlayKeys({kKeyRight});
  EXPECT_EQ(hero.x, 21);
  EXPECT_EQ(level.tiles[Cell(21, 20)], kOpenDoorNorthSouth);
  EXPECT_EQ(hero.hp, 100);
  EXPECT_EQ(level.traps[Cell(21, 20)][kTrapFound], 0);
  EXPECT_TRUE(MonstersMoved());
  // Only x is reset; y is still 20, so Down from 20,20 reaches the east-west door at 20,21.
  hero.x = 20;
  PlayKeys({kKeyDown});
  EXPECT_EQ(level.tiles[Cell(20, 21)], kOpenDoorEastWest);
}

// The first step onto water is checked for noise 12 and one splash. The next step onto plain floor
// makes 8, so the water adds 4 of the 12.
TEST_F(MovementTest, WaterSplashesAndIsLouder) {
  level.tiles[Cell(21, 20)] = kWater;
  PlayKeys({kKeyRight});
  EXPECT_EQ(hero.x, 21);
  EXPECT_EQ(level.noise[Cell(21, 20)], 12.0);  // base 4 + 8 for an empty pack
  EXPECT_EQ(SoundsPlayed("splash.wav"), 1);
  PlayKeys({kKeyRight});
  EXPECT_EQ(level.noise[Cell(22, 20)], 8.0);
}

// Each case meets the same trap: damage 3, difficulty 40. Unprotected, hp goes from 100 to 97.
// Armour with an ac of 30 saves the hero, and a dodge skill of 100000 avoids it. In every case the
// trap ends up found and still present.
TEST_F(MovementTest, TrapOutcomes) {
  struct Case {
    const char* what;
    int dodgeSkill;
    int armorAc;
    int expectedHp;
    const char* message;
  };
  const Case cases[] = {
      {"hurt", 0, 0, 97, "You triggered a trap for 3damage!"},
      {"armor of ac 30 saves", 0, 30, 100, "You triggered a trap but your armor saved you!"},
      {"dodged", 100000, 0, 100, "You dodged a trap!"},
  };
  for (const Case& c : cases) {
    // This resets the fixture so the previous case's hp, armour and trap do not carry over.
    SetUp();
    hero.skills[kDodgeSkill] = c.dodgeSkill;
    // Armour is equipped only for the case that needs it; the others keep the fixture's default.
    if (c.armorAc != 0) {
      hero.armor.category = kArmor;
      hero.armor.word[kArmorAc] = c.armorAc;
    }
    int32_t* trap = level.traps[Cell(21, 20)];
    trap[kTrapPresent] = 1;
    trap[kTrapDamage] = 3;
    trap[kTrapDifficulty] = 40;
    PlayKeys({kKeyRight});
    EXPECT_EQ(hero.hp, c.expectedHp) << c.what;
    EXPECT_TRUE(LogHas(c.message)) << c.what;
    EXPECT_EQ(trap[kTrapFound], 1) << c.what;
    EXPECT_EQ(trap[kTrapPresent], 1) << c.what;
    // Only a dodge grants experience, and the 40 it grants is the trap's difficulty.
    EXPECT_EQ(hero.experience, c.dodgeSkill > 0 ? 40 : 0) << c.what;
  }
}

// Each step burns one turn of light. The radius holds at 1 while turns remain and drops to 0 once
// turns reach 0.
TEST_F(MovementTest, TheLightBurnsOutAndStopsShining) {
  hero.light.category = kLight;
  hero.light.word[kLightTurns] = 2;
  hero.light.word[kLightRadius] = 1;
  PlayKeys({kKeyRight});
  EXPECT_EQ(hero.light.word[kLightTurns], 1);
  EXPECT_EQ(hero.light.word[kLightRadius], 1);
  PlayKeys({kKeyRight});
  EXPECT_EQ(hero.light.word[kLightTurns], 0);
  EXPECT_EQ(hero.light.word[kLightRadius], 0);
}

// With strength 100 (a rating of 10), each failed bash lowers the lock difficulty by 10, going 25,
// 15, 5, and costs 1 hp. The third bash opens the door without costing hp, and the hero stays at x
// 20 throughout. A bash also gives the monsters a turn.
TEST_F(MovementTest, BashingAStrongDoorTakesThreeBlows) {
  level.tiles[Cell(21, 20)] = kDoorNorthSouth;
  level.doorLocks[Cell(21, 20)][kLocked] = 1;
  level.doorLocks[Cell(21, 20)][kLockDifficulty] = 25;
  hero.strength = 100;  // a rating of 10
  PlayKeys({"b", kKeyRight});
  EXPECT_EQ(level.doorLocks[Cell(21, 20)][kLockDifficulty], 15);
  EXPECT_EQ(hero.hp, 99);
  EXPECT_EQ(MessageLine(0), "The door remains stubborn.");
  EXPECT_TRUE(MonstersMoved());
  PlayKeys({"b", kKeyRight});
  EXPECT_EQ(level.doorLocks[Cell(21, 20)][kLockDifficulty], 5);
  EXPECT_EQ(hero.hp, 98);
  PlayKeys({"b", kKeyRight});
  EXPECT_EQ(level.tiles[Cell(21, 20)], kOpenDoorNorthSouth);
  EXPECT_EQ(MessageLine(0), "You bash the door open.");
  EXPECT_EQ(hero.hp, 98);
  EXPECT_EQ(hero.x, 20);
}

// The door is not marked locked, yet the bash still meets a difficulty of 50 and fails. Its 1 hp
// cost takes the hero from 1 to 0.
TEST_F(MovementTest, AFailedBashKillsACharacterWithOneHitPoint) {
  level.tiles[Cell(21, 20)] = kDoorNorthSouth;
  level.doorLocks[Cell(21, 20)][kLockDifficulty] = 50;
  hero.hp = 1;
  std::strcpy(hero.name, "Orla");
  PlayKeys({"b", kKeyRight, "x"});
  EXPECT_EQ(hero.hp, 0);
}

// After "o", the Escape and "q" keys do not cancel the prompt. The direction finally given has no
// door there, and the attempt still costs a turn without moving the hero.
TEST_F(MovementTest, DoorPromptCannotBeCancelledAndAWallStillCostsATurn) {
  PlayKeys({"o", kKeyEscape, "q", kKeyHome, kKeyUp});
  EXPECT_EQ(MessageLine(0), "There is no door in that location.");
  EXPECT_TRUE(MonstersMoved());
  EXPECT_EQ(hero.x, 20);
  EXPECT_EQ(hero.y, 20);
}

// A picklock skill of 100000 opens the locked door above, grants experience, and leaves the hero
// at 20,20.
TEST_F(MovementTest, PickingALockOpensTheDoorWithoutMoving) {
  level.tiles[Cell(20, 19)] = kDoorEastWest;
  level.doorLocks[Cell(20, 19)][kLocked] = 1;
  hero.skills[kPicklockSkill] = 100000;
  PlayKeys({"o", kKeyUp});
  EXPECT_EQ(level.tiles[Cell(20, 19)], kOpenDoorEastWest);
  EXPECT_EQ(MessageLine(0), "You picked the lock.");
  EXPECT_GT(hero.experience, 0);
  EXPECT_EQ(hero.y, 20);
}

}  // namespace
