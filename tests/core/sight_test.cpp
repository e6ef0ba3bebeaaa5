// Sight radius, line of sight and the visible and seen cells.
#include "core/sight.h"

#include <vector>

#include "core/records.h"
#include "support/fixtures.h"
#include "support/levels.h"

namespace {

// Each test starts from the base fixture with an open level built. The helpers read the visible
// and seen flags of one cell, or sum the visible ones.
class SightTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildOpenLevel();
  }
  static int Visible(int x, int y) { return level.visible[Cell(x, y)]; }
  static int Seen(int x, int y) { return level.seen[Cell(x, y)]; }
  static int CountVisible() {
    int count = 0;
    // Sums the flags, so the result counts cells only while every entry is 0 or 1.
    for (int v : level.visible) count += v;
    return count;
  }
};

// With a light the radius is vision 3 + visionMod 1 + light word[1] 2 = 6. The same item marked as
// a weapon adds nothing, giving 4.
TEST_F(SightTest, RadiusAddsTheLightOnlyWhenItIsALight) {
  hero.vision = 3;
  hero.visionMod = 1;
  hero.light.category = kLight;
  hero.light.word[1] = 2;
  EXPECT_EQ(SightRadius(), 6);
  hero.light.category = kWeapon;
  EXPECT_EQ(SightRadius(), 4);
}

struct LineCase {
  int blockX;
  int blockY;
  bool forward;   // (0, 0) to (4, 2)
  bool backward;  // (4, 2) to (0, 0)
};

// A block on the source cell stops the line, while a block on the target does not; (2, 1) lies on
// both paths.
TEST_F(SightTest, LineFollowsTheIntegerLineFromTheFirstCell) {
  // Forward the line runs (0,0) (1,1) (2,1) (3,2); backward (4,2) (3,1) (2,1) (1,0).
  const std::vector<LineCase> cases = {
      {2, 1, false, false}, {1, 1, false, true}, {3, 2, false, true}, {3, 1, true, false},
      {1, 0, true, false},  {2, 2, true, true},  {0, 0, false, true}, {4, 2, true, false},
  };
  for (const LineCase& c : cases) {
    BuildOpenLevel();
    // A secret wall serves as the blocker.
    level.tiles[Cell(10 + c.blockX, 10 + c.blockY)] = kSecretWall;
    EXPECT_EQ(LineOfSight(10, 10, 14, 12), c.forward) << c.blockX << "," << c.blockY;
    EXPECT_EQ(LineOfSight(14, 12, 10, 10), c.backward) << c.blockX << "," << c.blockY;
  }
  // A line from a cell to itself is clear even when that cell is rock.
  level.tiles[Cell(20, 20)] = kRock;
  EXPECT_TRUE(LineOfSight(20, 20, 20, 20));
}

TEST_F(SightTest, OpenDoorsWaterAndStairsDoNotBlockClosedDoorsDo) {
  for (int tile : {kOpenDoorEastWest, kOpenDoorNorthSouth, kWater, kUpStairs, kDownStairs}) {
    level.tiles[Cell(11, 10)] = tile;
    EXPECT_TRUE(LineOfSight(10, 10, 12, 10)) << tile;
  }
  for (int tile : {kRock, kSecretWall, kDoorEastWest, kDoorNorthSouth}) {
    level.tiles[Cell(11, 10)] = tile;
    EXPECT_FALSE(LineOfSight(10, 10, 12, 10)) << tile;
  }
}

// Radius 5 reaches (15, 15), so the window is square and measured by the larger offset. The rock
// at (11, 10) is shown and marked seen, but it hides (12, 10).
TEST_F(SightTest, WallNextToTheCharacterIsSeenTheCellBehindItIsNot) {
  hero.x = 10;
  hero.y = 10;
  hero.vision = 5;
  level.tiles[Cell(11, 10)] = kRock;
  UpdateVisibility();
  EXPECT_EQ(Visible(11, 10), 1);
  EXPECT_EQ(Seen(11, 10), 1);
  EXPECT_EQ(Visible(12, 10), 0);
  EXPECT_EQ(Visible(15, 15), 1);
  EXPECT_EQ(Visible(16, 10), 0);  // beyond the radius
  EXPECT_FALSE(InSight(16, 10));
}

TEST_F(SightTest, RadiusZeroShowsOnlyTheCharactersCell) {
  hero.x = 40;
  hero.y = 40;
  UpdateVisibility();
  EXPECT_EQ(CountVisible(), 1);
  EXPECT_EQ(Visible(40, 40), 1);
}

// From (1, 78) the radius-30 window runs off the west and south edges, and (31, 48) is its far
// north-east corner. The index-80 row and column stay clear.
TEST_F(SightTest, WindowIsClippedAtTheGridEdge) {
  hero.x = 1;
  hero.y = 78;
  hero.vision = 30;
  UpdateVisibility();
  EXPECT_EQ(Visible(0, 79), 1);
  EXPECT_EQ(Visible(31, 48), 1);
  for (int i = 0; i < 81; ++i) {
    ASSERT_EQ(level.visible[Cell(80, i)], 0);
    ASSERT_EQ(level.visible[Cell(i, 80)], 0);
  }
}

// Radius 2 gives a 5 x 5 window, and the two windows at x 8..12 and 18..22 don't overlap. So a lit
// level keeps 50 visible cells and a dark one only the current 25, while seen survives in both.
TEST_F(SightTest, DarkLevelForgetsVisibleButKeepsSeenLitLevelKeepsBoth) {
  for (int dark : {0, 1}) {
    BuildOpenLevel();
    for (int& v : level.visible) v = 0;
    for (int& v : level.seen) v = 0;
    level.dark = dark;
    hero.vision = 2;
    hero.x = 10;
    hero.y = 10;
    UpdateVisibility();
    hero.x = 20;
    UpdateVisibility();
    EXPECT_EQ(Visible(8, 10), dark ? 0 : 1) << dark;
    EXPECT_EQ(Seen(8, 10), 1) << dark;
    EXPECT_EQ(Visible(22, 10), 1) << dark;
    EXPECT_EQ(CountVisible(), dark ? 25 : 50) << dark;
  }
}

}  // namespace
