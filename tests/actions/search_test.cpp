// Searching, disarming and scanning: which cells, in which order, with which skill.
#include "actions/search.h"

#include <gtest/gtest.h>

#include "core/records.h"
#include "presentation/messages.h"
#include "support/fixtures.h"
#include "support/levels.h"
#include "support/scenario.h"

namespace {

// Each test begins with an empty message log, the hero at 20,20, and every cell of the 80 by 80
// level marked visible. Any cell a test hides is then hidden only by that test.
class SearchTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ClearMessageLog();
    StartOnOpenLevel(20, 20);
    for (int x = 0; x < 80; ++x) {
      for (int y = 0; y < 80; ++y) level.visible[Cell(x, y)] = 1;
    }
  }
  // A trap placed here has difficulty 5, and that 5 is the experience a successful disarm grants
  // below.
  void HideTrap(int x, int y) {
    level.traps[Cell(x, y)][kTrapPresent] = 1;
    level.traps[Cell(x, y)][kTrapDifficulty] = 5;
    level.traps[Cell(x, y)][kTrapDamage] = 2;
  }
};

TEST_F(SearchTest, OneSearchFindsWallAndTrapInCellOrder) {
  hero.skills[kSearchSkill] = 100000;
  level.tiles[Cell(21, 19)] = kSecretWall;
  HideTrap(19, 21);
  HideTrap(22, 20);                         // two steps away: never searched
  level.tiles[Cell(20, 21)] = kSecretWall;  // next to the character but not visible
  level.visible[Cell(20, 21)] = 0;
  Search();
  EXPECT_EQ(MessageLine(1), "You found a trap.");  // x 19 comes before x 21
  EXPECT_EQ(MessageLine(0), "You found a secret wall.");
  EXPECT_EQ(level.tiles[Cell(21, 19)], kFloor);
  EXPECT_EQ(level.tiles[Cell(20, 21)], kSecretWall);
  EXPECT_EQ(level.traps[Cell(19, 21)][kTrapFound], 1);
  EXPECT_EQ(level.traps[Cell(22, 20)][kTrapFound], 0);
  EXPECT_EQ(hero.experience, 0);  // finding grants nothing
}

// Disarming ignores a trap on the hero's own cell. With traps both east and south, it takes east,
// the lower direction. Success removes the trap, zeroes its difficulty, and adds 5 to both
// experience and total experience. Failure leaves the trap in place and costs no hp.
TEST_F(SearchTest, DisarmTakesTheLowerDirectionAndNeverTheOwnCell) {
  HideTrap(20, 20);
  PlayKeys({"D"});
  EXPECT_EQ(MessageLine(0), "No traps found.");

  hero.skills[kDisarmSkill] = 100000;
  HideTrap(21, 20);  // east, direction 2
  HideTrap(20, 21);  // south, direction 3
  PlayKeys({"D"});
  EXPECT_EQ(MessageLine(0), "Disarmed trap.");
  EXPECT_EQ(level.traps[Cell(21, 20)][kTrapPresent], 0);
  EXPECT_EQ(level.traps[Cell(21, 20)][kTrapDifficulty], 0);
  EXPECT_EQ(level.traps[Cell(20, 21)][kTrapPresent], 1);
  EXPECT_EQ(hero.experience, 5);
  EXPECT_EQ(hero.totalExperience, 5);

  hero.skills[kDisarmSkill] = 0;
  PlayKeys({"D"});
  EXPECT_EQ(MessageLine(0), "Failed to disarm trap.");
  EXPECT_EQ(level.traps[Cell(20, 21)][kTrapPresent], 1);
  EXPECT_EQ(hero.hp, 100);
}

// Scan results come in slot order 2, 5, 9, so the oldest line belongs to slot 2. The monster at
// 70,70 is out of sight, so its scanned flag is cleared rather than kept.
TEST_F(SearchTest, ScanReportsInSlotOrderAndForgetsMonstersOutOfSight) {
  hero.skills[kScanSkill] = 100000;
  PlaceMonster(2, 2019, 22, 22, 10).scanDifficulty = 1;
  PlaceMonster(5, 2002, 18, 20, 10).scanDifficulty = 1;
  PlaceMonster(9, 2004, 21, 18, 10).scanDifficulty = 1;
  Monster& far = PlaceMonster(12, 2010, 70, 70, 10);
  far.scanned = 1;
  ScanMonsters();
  EXPECT_EQ(MessageLine(2), "Successfully scanned Skeleton.");
  EXPECT_EQ(MessageLine(1), "Successfully scanned Giant Bat.");
  EXPECT_EQ(MessageLine(0), "Successfully scanned Dragon.");
  EXPECT_EQ(level.monsters[1].scanned, 1);
  EXPECT_EQ(far.scanned, 0);
}

// A skill of 19 is divided down to a scan contribution of 1, not rounded to 2. Against difficulty
// 2 that succeeds about half the time, and 200 tries must land strictly between 50 and 150.
TEST_F(SearchTest, TheScanSkillTruncatesItsTenth) {
  hero.skills[kScanSkill] = 19;  // contributes 1, not 2
  Monster& bat = PlaceMonster(1, 2002, 21, 20, 10);
  bat.scanDifficulty = 2;
  int successes = 0;
  for (int scan = 0; scan < 200; ++scan) {
    // Clearing the flag before each scan means every success in the 200 tries adds exactly one.
    bat.scanned = 0;
    ScanMonsters();
    successes += bat.scanned;
  }
  // A skill of 1 against a difficulty of 2 succeeds about half the time; a skill of 2 always.
  EXPECT_GT(successes, 50);
  EXPECT_LT(successes, 150);
}

}  // namespace
