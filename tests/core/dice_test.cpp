// Dice, checks, distances and directions, with scripted draws where the order matters.
#include "core/dice.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/geometry.h"
#include "core/random.h"
#include "core/records.h"
#include "support/draws.h"
#include "support/fixtures.h"

using DiceTest = GameTest;

// The cases agree with lo + floor(real * (hi - lo + 1)). So 0.5 in 1..4 gives 1 + 2 = 3, 0.25 in
// -3..4 gives -3 + 2 = -1, and a real just under 1 reaches hi.
TEST_F(DiceTest, RandomRangeMapsTheRealOntoTheRangeByFloor) {
  struct Case {
    double real;
    int lo, hi, expected;
  } cases[] = {{0.0, 5, 5, 5},          {0.999999, 5, 5, 5}, {0.999999, 1, 1, 1}, {0.0, 1, 100, 1},
               {0.999999, 1, 100, 100}, {0.5, 1, 4, 3},      {0.25, -3, 4, -1}};
  for (const Case& c : cases) {
    ScriptRandomReals({c.real});
    EXPECT_EQ(RandomRange(c.lo, c.hi), c.expected) << c.real << " in " << c.lo << ".." << c.hi;
  }
}

// The cases pass exactly when real * 100 is below the percent's absolute value. So 0.29 passes
// both 30 and -30, 0.30 fails both, 0.0 passes -1 but fails 0, and 250 passes even with 0.999999.
TEST_F(DiceTest, PercentChanceComparesWithTheAbsoluteValue) {
  struct Case {
    double real;
    int percent;
    bool expected;
  } cases[] = {{0.999999, 100, true}, {0.0, 0, false},   {0.29, -30, true},     {0.30, -30, false},
               {0.29, 30, true},      {0.30, 30, false}, {0.999999, 250, true}, {0.0, -1, true}};
  for (const Case& c : cases) {
    ScriptRandomReals({c.real});
    EXPECT_EQ(PercentChance(c.percent), c.expected) << c.percent << " with " << c.real;
  }
}

TEST_F(DiceTest, DrawCellUntilDrawsXBeforeYAndAgainUntilTheCellFits) {
  // Four reals are queued: x then y for the first try, then x then y again, all in 2..9.
  ScriptRandomReals({RealFor(5, 2, 9), RealFor(3, 2, 9), RealFor(7, 2, 9), RealFor(4, 2, 9)});
  std::vector<std::pair<int, int>> tried;
  const CellPos cell = DrawCellUntil(2, 9, [&tried](int x, int y) {
    tried.emplace_back(x, y);
    // Accepting only x == 7 rejects (5, 3) and forces a second pair of draws.
    return x == 7;
  });
  EXPECT_EQ(tried, (std::vector<std::pair<int, int>>{{5, 3}, {7, 4}}));
  EXPECT_EQ(cell.x, 7);
  EXPECT_EQ(cell.y, 4);
  EXPECT_EQ(ScriptedRealsLeft(), 0);
}

TEST_F(DiceTest, CrownBonusOnlyAboveTheLastDepth) {
  hero.foundCrown = 1;
  level.timesLeft[23] = 2;
  level.depth = 24;
  ScriptRandomReals({0.0});
  // At depth 24 the sum is the minimum draw 1, timesLeft[23] = 2, the crown's 25 and the argument
  // 3. At depth 25 the crown adds nothing.
  EXPECT_EQ(DungeonDifficulty(3), 1 + 2 + 25 + 3);
  level.depth = 25;
  ScriptRandomReals({0.0});
  EXPECT_EQ(DungeonDifficulty(0), 1);
  hero.foundCrown = 0;
  level.depth = 24;
  ScriptRandomReals({0.0});
  // Without the crown, depth 24 gives just 1 + 2.
  EXPECT_EQ(DungeonDifficulty(0), 3);
}

// Counter d holds 10 * (d + 1), so depth 1 reads 10 and depth 25 reads 250. The cases show that
// the counter one below the depth is used and that depth 0 uses none. The draw tops out at 1, 4
// and 100 for depths 0, 1 and 25.
TEST_F(DiceTest, DungeonDifficultyDrawsWithTheRealDepthAndReadsOnlyValidCounters) {
  for (int d = 0; d < kDepths; ++d) level.timesLeft[d] = 10 * (d + 1);
  level.downStairsY = 77;  // the fields on either side of the counters must never be read as one
  level.layout = 2;
  struct Case {
    int depth;
    double real;
    int expected;
  } cases[] = {{0, 0.0, 1},           {0, 0.999999, 1},   {1, 0.0, 1 + 10},
               {1, 0.999999, 4 + 10}, {25, 0.0, 1 + 250}, {25, 0.999999, 100 + 250}};
  for (const Case& c : cases) {
    level.depth = c.depth;
    // A second real is queued so that an extra draw would show up as zero left instead of one.
    ScriptRandomReals({c.real, 0.5});
    EXPECT_EQ(DungeonDifficulty(0), c.expected) << "depth " << c.depth << " with " << c.real;
    EXPECT_EQ(ScriptedRealsLeft(), 1) << "depth " << c.depth;  // exactly one draw
    // Drops the unused real so it cannot feed the next case.
    ClearScriptedReals();
  }
}

TEST_F(DiceTest, SkillCheckWritesTheRolledDifficultyBack) {
  level.depth = 5;  // difficulty roll 1..20
  // Zero makes SkillCheck roll a difficulty and store it; a nonzero value is reused as it stands.
  int32_t difficulty = 0;
  ScriptRandomReals({0.5, 0.0});  // difficulty 11, then roll 1
  // Difficulty 11 is 1 + floor(0.5 * 20), and the roll of 1 then passes with skill 1.
  EXPECT_TRUE(SkillCheck(1, difficulty));
  EXPECT_EQ(difficulty, 11);
  ScriptRandomReals({0.999});  // the stored 11 is reused: only the roll is drawn
  EXPECT_FALSE(SkillCheck(10, difficulty));
  EXPECT_EQ(difficulty, 11);
  EXPECT_EQ(ScriptedRealsLeft(), 0);
}

// Octagonal distance matches the larger offset plus half the smaller, rounded down: (2, 2) gives 3
// and (-4, 3) gives 4 + 1 = 5.
TEST(Geometry, Distances) {
  struct Case {
    int dx, dy, chebyshev, manhattan, octagonal;
  } cases[] = {{1, 0, 1, 1, 1}, {1, 1, 1, 2, 1}, {2, 1, 2, 3, 2}, {2, 2, 2, 4, 3},
               {3, 0, 3, 3, 3}, {0, 0, 0, 0, 0}, {-4, 3, 4, 7, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(ChebyshevDistance({10, 20}, {10 + c.dx, 20 + c.dy}), c.chebyshev);
    EXPECT_EQ(ManhattanDistance({10, 20}, {10 + c.dx, 20 + c.dy}), c.manhattan);
    EXPECT_EQ(OctagonalDistance({10, 20}, {10 + c.dx, 20 + c.dy}), c.octagonal);
  }
}

// Codes 1..4 step north, east, south and west, with y growing southwards, and 5..8 step to the
// diagonals. Codes 0 and 9 return (0, 0), not the start cell.
TEST(Geometry, StepInDirectionFollowsTheCompassCodes) {
  const CellPos expected[] = {{0, 0}, {5, 4}, {6, 5}, {5, 6}, {4, 5},
                              {4, 4}, {6, 4}, {4, 6}, {6, 6}, {0, 0}};
  for (int dir = 0; dir <= 9; ++dir) {
    const CellPos step = StepInDirection(dir, 5, 5);
    EXPECT_EQ(step.x, expected[dir].x) << dir;
    EXPECT_EQ(step.y, expected[dir].y) << dir;
  }
}

// Exact halves go to the even neighbour, negatives too, so -1.5 gives -2; a value just off the
// half rounds to the nearest integer.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const double values[] = {0.5, 1.5, 2.5, -0.5, -1.5, 2.4999, 2.5001};
  const int expected[] = {0, 2, 2, 0, -2, 2, 3};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(RoundHalfEven(values[i]), expected[i]) << values[i];
}

TEST(RandomSource, SameSeedSameDrawsAndStableFirstValues) {
  // The first reals of seed 42, worked out apart from the game from the generator's definition
  // (the seed spread over four words by SplitMix64, then xoshiro256**, top 53 bits). Every seeded
  // game, level and recording rests on these: a change here changes them all.
  const double expected[] = {0x1.5780b2e0c2ecp-4, 0x1.84136619b444ep-2, 0x1.5c2ea66473c93p-1,
                             0x1.d9715a8e0766cp-1, 0x1.fbcdb8ffc5d8bp-1};
  SeedRandom(42);
  for (double real : expected) EXPECT_EQ(RandomReal(), real);
  SeedRandom(42);
  EXPECT_EQ(RandomReal(), expected[0]) << "seeding again starts the same draws again";
  SeedRandom(42);
  ScriptRandomReals({0.25});
  SeedRandom(42);
  EXPECT_EQ(RandomReal(), expected[0]) << "seeding drops the scripted draws";
}
