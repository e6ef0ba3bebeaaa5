// Properties every generated level keeps, over many seeds at every depth.
#include <algorithm>
#include <cstring>

#include "actions/loudness.h"
#include "core/dice.h"
#include "core/geometry.h"
#include "core/noise.h"
#include "core/random.h"
#include "core/records.h"
#include "dungeon/caves.h"
#include "dungeon/finish.h"
#include "dungeon/generator.h"
#include "dungeon/rooms.h"
#include "dungeon/stocking.h"
#include "dungeon/vaults.h"
#include "support/fixtures.h"

namespace {

// The number of seeds, 1 through 6, that the first test runs at each depth.
constexpr int kSeeds = 6;

class GeneratedLevelTest : public GameTest {
 protected:
  // Zeroed records with old stairs values that depth 25 must keep, then a level of that depth.
  static void Generate(uint64_t seed, int depth) {
    // Zeroing the whole level and hero first makes the result depend only on seed and depth.
    // SameSeedGivesTheSameLevel relies on this when it compares raw bytes.
    std::memset(&level, 0, sizeof level);
    std::memset(&hero, 0, sizeof hero);
    // Marker values. At depth 25 they must survive unchanged, which shows no down staircase is
    // written there.
    level.downStairsX = 31;
    level.downStairsY = 41;
    level.depth = depth;
    SeedRandom(seed);
    GenerateLevel();
  }
  static int Tile(int x, int y) { return level.tiles[Cell(x, y)]; }
};

int CountTiles(int tile) {
  int count = 0;
  for (int x = 0; x < 80; ++x) {
    // The comparison adds as 0 or 1.
    for (int y = 0; y < 80; ++y) count += level.tiles[Cell(x, y)] == tile;
  }
  return count;
}

// Any cell with index 80 in any grid of the level, as raw bytes.
bool Index80IsZero() {
  auto zero = [](const void* p, size_t n) {
    const auto* bytes = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
      if (bytes[i] != 0) return false;
    }
    return true;
  };
  // Column 80 and row 80 lie past the 80x80 playing area but inside grids kGridSize wide. Each
  // grid, including the trap, lock and item records read byte by byte, must stay zero there.
  for (int i = 0; i < kGridSize; ++i) {
    for (int cell : {Cell(80, i), Cell(i, 80)}) {
      if (level.tiles[cell] != 0 || level.visible[cell] != 0 || level.seen[cell] != 0 ||
          level.vault[cell] != 0 || level.noise[cell] != 0.0 ||
          !zero(level.traps[cell], sizeof level.traps[cell]) ||
          !zero(level.doorLocks[cell], sizeof level.doorLocks[cell]) ||
          !zero(&level.floorItems[cell], sizeof(Item))) {
        return false;
      }
    }
  }
  return true;
}

TEST_F(GeneratedLevelTest, EveryDepthKeepsItsRingStairsAndGrids) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    for (int depth = 1; depth <= 25; ++depth) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " depth " << depth);
      Generate(seed, depth);
      for (int i = 0; i < 80; ++i) {
        // The outer ring at 0 and 79 is rock on every side at every depth.
        ASSERT_EQ(Tile(i, 0), kRock);
        ASSERT_EQ(Tile(i, 79), kRock);
        ASSERT_EQ(Tile(0, i), kRock);
        ASSERT_EQ(Tile(79, i), kRock);
      }
      if (depth == 1 || depth == 25) {
        // Depth 1 always uses layout 2, and depth 25 always uses layout 1, the cave layout.
        EXPECT_EQ(level.layout, depth == 1 ? 2 : 1);
      }
      const bool caves = level.layout == 1;
      if (caves) {
        // Cave levels hold no tile in the door range. Room levels hold no water and at least one
        // closed door.
        for (int door = kDoorEastWest; door <= kOpenDoorEastWest; ++door) {
          EXPECT_EQ(CountTiles(door), 0);
        }
      } else {
        EXPECT_EQ(CountTiles(kWater), 0);
        EXPECT_GT(CountTiles(kDoorEastWest) + CountTiles(kDoorNorthSouth), 0);
      }
      // The character stands on the only up staircase; the way down exists above depth 25.
      EXPECT_EQ(CountTiles(kUpStairs), 1);
      EXPECT_EQ(Tile(level.upStairsX, level.upStairsY), kUpStairs);
      EXPECT_EQ(hero.x, level.upStairsX);
      EXPECT_EQ(hero.y, level.upStairsY);
      // Both staircases keep at least one cell inside the rock ring, within 2..78.
      EXPECT_GE(std::min(level.upStairsX, level.upStairsY), 2);
      EXPECT_LE(std::max(level.upStairsX, level.upStairsY), 78);
      if (depth < 25) {
        EXPECT_EQ(CountTiles(kDownStairs), 1);
        EXPECT_EQ(Tile(level.downStairsX, level.downStairsY), kDownStairs);
        EXPECT_GE(std::min(level.downStairsX, level.downStairsY), 2);
        EXPECT_LE(std::max(level.downStairsX, level.downStairsY), 78);
      } else {
        EXPECT_EQ(CountTiles(kDownStairs), 0);
        EXPECT_EQ(level.downStairsX, 31);
        EXPECT_EQ(level.downStairsY, 41);
      }
      // The tile value 10 never survives generation.
      EXPECT_EQ(CountTiles(10), 0);
      EXPECT_EQ(level.noise[Cell(hero.x, hero.y)], Loudness(0));
      EXPECT_TRUE(level.dark == 0 || level.dark == 1);
      for (int x = 0; x < 80; ++x) {
        for (int y = 0; y < 80; ++y) {
          const int cell = Cell(x, y);
          // Vault cells are only floor or secret wall, and every secret wall lies in a vault.
          if (level.vault[cell] == 1) {
            ASSERT_TRUE(Tile(x, y) == kFloor || Tile(x, y) == kSecretWall) << x << "," << y;
          }
          if (Tile(x, y) == kSecretWall) {
            ASSERT_EQ(level.vault[cell], 1);
          }
          if (level.doorLocks[cell][kLocked] == 1) {
            // A locked door's difficulty lies between depth + 1 and depth + 100, for example
            // 8..107 at depth 7. Unlocked cells keep 0.
            ASSERT_GE(level.doorLocks[cell][kLockDifficulty], depth + 1);
            ASSERT_LE(level.doorLocks[cell][kLockDifficulty], depth + 100);
          } else {
            ASSERT_EQ(level.doorLocks[cell][kLockDifficulty], 0);
          }
        }
      }
      EXPECT_TRUE(Index80IsZero());
    }
  }
}

TEST_F(GeneratedLevelTest, SameSeedGivesTheSameLevel) {
  // static avoids a full Level copy on the stack.
  static Level first;
  for (int depth : {1, 7, 25}) {
    Generate(99, depth);
    std::memcpy(&first, &level, sizeof level);
    Generate(99, depth);
    EXPECT_EQ(std::memcmp(&first, &level, sizeof level), 0) << depth;
  }
}

TEST_F(GeneratedLevelTest, MiddleDepthsMixCavesAndRooms) {
  int caves = 0;
  const int levels = 40;
  for (int seed = 0; seed < levels; ++seed) {
    // Seeds 500..539 cycle through depths 2..24, because seed % 23 spans 0..22.
    Generate(500 + seed, 2 + seed % 23);
    caves += level.layout == 1;
  }
  EXPECT_GT(caves, 0);
  // At least one of the 40 levels is caves, but fewer than 20 are.
  EXPECT_LT(caves, levels / 2);
}

}  // namespace
