// The noise flood: how far a sound carries, round what, and how loud it arrives.
#include "core/noise.h"

#include <cstring>

#include "core/dice.h"
#include "core/geometry.h"
#include "core/random.h"
#include "core/records.h"
#include "core/sight.h"
#include "support/fixtures.h"
#include "support/levels.h"

namespace {

class NoiseTest : public GameTest {};

double NoiseAt(int x, int y) { return level.noise[Cell(x, y)]; }

// The flood written as plain recursion, the way the rules state it, to check the stack form.
void RecursiveFlood(int x, int y, int v) {
  if (x < 0 || x > 79 || y < 0 || y > 79 || v <= 0 || BlocksSight(x, y)) return;
  if (level.noise[Cell(x, y)] > 0.0) return;
  const int d = ChebyshevDistance({hero.x, hero.y}, {x, y});
  const int a = v - d * d;
  if (a <= 0) return;
  level.noise[Cell(x, y)] = a;
  RecursiveFlood(x + 1, y, a);
  RecursiveFlood(x, y + 1, a);
  RecursiveFlood(x - 1, y, a);
  RecursiveFlood(x, y - 1, a);
  RecursiveFlood(x + 1, y + 1, a);
  RecursiveFlood(x - 1, y + 1, a);
  RecursiveFlood(x - 1, y - 1, a);
  RecursiveFlood(x + 1, y - 1, a);
}

// Rock, closed doors and open ground scattered at random, the ring included.
void BuildScatteredLevel(int rockPercent) {
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) {
      const int roll = RandomRange(1, 100);
      int tile = kFloor;
      if (roll <= rockPercent)
        tile = kRock;
      else if (roll <= rockPercent + 3)
        tile = kDoorNorthSouth;
      else if (roll <= rockPercent + 6)
        tile = kWater;
      level.tiles[Cell(x, y)] = tile;
    }
  }
}

TEST_F(NoiseTest, LoudnessFallsWithTheSquareOfTheDistance) {
  BuildOpenLevel();
  hero.x = 10;
  hero.y = 10;
  SpreadNoise(10, 10, 20);
  EXPECT_EQ(NoiseAt(10, 10), 20.0);
  EXPECT_EQ(NoiseAt(11, 10), 19.0);
  EXPECT_EQ(NoiseAt(12, 10), 15.0);
  EXPECT_EQ(NoiseAt(13, 10), 6.0);
  EXPECT_EQ(NoiseAt(14, 10), 0.0);
  // A loudness of 8 is heard at most two rings out.
  SpreadNoise(10, 10, 8);
  EXPECT_EQ(NoiseAt(12, 10), 3.0);
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) {
      if (ChebyshevDistance({10, 10}, {x, y}) > 2) {
        ASSERT_EQ(NoiseAt(x, y), 0.0);
      }
    }
  }
}

TEST_F(NoiseTest, SilenceAndABlockingSourceLeaveTheGridClear) {
  BuildOpenLevel();
  hero.x = 30;
  hero.y = 30;
  for (int loudness : {0, -5}) {
    for (double& cell : level.noise) cell = 7.0;
    SpreadNoise(30, 30, loudness);
    for (int x = 0; x < 80; ++x) {
      for (int y = 0; y < 80; ++y) ASSERT_EQ(NoiseAt(x, y), 0.0) << loudness;
    }
  }
  level.tiles[Cell(30, 30)] = kDoorEastWest;
  SpreadNoise(30, 30, 50);
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) ASSERT_EQ(NoiseAt(x, y), 0.0);
  }
}

TEST_F(NoiseTest, FloodReachesEveryOpenCellAndLeavesIndex80Alone) {
  BuildOpenLevel();
  level.tiles[Cell(40, 40)] = kDoorEastWest;
  hero.x = 1;
  hero.y = 1;
  SpreadNoise(1, 1, 100000000);
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) {
      ASSERT_EQ(NoiseAt(x, y) > 0.0, !BlocksSight(x, y)) << x << "," << y;
    }
  }
  for (int i = 0; i < 81; ++i) {
    ASSERT_EQ(level.noise[Cell(80, i)], 0.0);
    ASSERT_EQ(level.noise[Cell(i, 80)], 0.0);
  }
}

TEST_F(NoiseTest, StackFloodMatchesTheRecursiveRulesCellForCell) {
  static double expected[kGridCells];
  for (int trial = 0; trial < 60; ++trial) {
    SeedRandom(1000 + trial);
    BuildScatteredLevel(trial % 3 == 0 ? 5 : 30);
    hero.x = RandomRange(0, 79);
    hero.y = RandomRange(0, 79);
    const int loudness = trial % 4 == 0 ? 100000000 : RandomRange(1, 400);
    for (double& cell : level.noise) cell = 0.0;
    RecursiveFlood(hero.x, hero.y, loudness);
    std::memcpy(expected, level.noise, sizeof expected);
    SpreadNoise(hero.x, hero.y, loudness);
    ASSERT_EQ(std::memcmp(expected, level.noise, sizeof expected), 0) << "trial " << trial;
  }
}

TEST_F(NoiseTest, DetourGetsLessThanTheStraightPath) {
  // A wall east of the source makes (12, 10) reachable only round it, so it is quieter than
  // the same distance reached straight to the south.
  BuildOpenLevel();
  level.tiles[Cell(11, 10)] = kRock;
  hero.x = 10;
  hero.y = 10;
  SpreadNoise(10, 10, 40);
  EXPECT_EQ(NoiseAt(11, 10), 0.0);
  EXPECT_EQ(NoiseAt(10, 11), 39.0);
  EXPECT_GT(NoiseAt(12, 10), 0.0);
  EXPECT_LT(NoiseAt(12, 10), NoiseAt(10, 12));
}

}  // namespace
