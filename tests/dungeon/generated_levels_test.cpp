// Properties every generated level keeps, over many seeds at every depth.
#include <algorithm>
#include <cstring>
#include <vector>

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

constexpr int kSeeds = 6;

class GeneratedLevelTest : public GameTest {
 protected:
  // Zeroed records with old stairs values that depth 25 must keep, then a level of that depth.
  static void Generate(uint64_t seed, int depth) {
    std::memset(&level, 0, sizeof level);
    std::memset(&hero, 0, sizeof hero);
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
        ASSERT_EQ(Tile(i, 0), kRock);
        ASSERT_EQ(Tile(i, 79), kRock);
        ASSERT_EQ(Tile(0, i), kRock);
        ASSERT_EQ(Tile(79, i), kRock);
      }
      if (depth == 1 || depth == 25) {
        EXPECT_EQ(level.layout, depth == 1 ? 2 : 1);
      }
      const bool caves = level.layout == 1;
      if (caves) {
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
      EXPECT_EQ(CountTiles(10), 0);
      EXPECT_EQ(level.noise[Cell(hero.x, hero.y)], Loudness(0));
      EXPECT_TRUE(level.dark == 0 || level.dark == 1);
      for (int x = 0; x < 80; ++x) {
        for (int y = 0; y < 80; ++y) {
          const int cell = Cell(x, y);
          if (level.vault[cell] == 1) {
            ASSERT_TRUE(Tile(x, y) == kFloor || Tile(x, y) == kSecretWall) << x << "," << y;
          }
          if (Tile(x, y) == kSecretWall) {
            ASSERT_EQ(level.vault[cell], 1);
          }
          if (level.doorLocks[cell][kLocked] == 1) {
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
    Generate(500 + seed, 2 + seed % 23);
    caves += level.layout == 1;
  }
  EXPECT_GT(caves, 0);
  EXPECT_LT(caves, levels / 2);
}

// The finishing pass done one step at a time, so each step can be checked against the map it
// saw; the steps must give exactly the level GenerateLevel gives.
class FinishStepsTest : public GeneratedLevelTest {
 protected:
  static int32_t tilesBefore[kGridCells];
  static int32_t vaultBefore[kGridCells];
  static Level doorsBefore;
  static Level assembled;

  // Replays GenerateLevel for a rooms or caves level, checking doors and vaults on the way.
  static void GenerateInSteps(uint64_t seed, int depth) {
    std::memset(&level, 0, sizeof level);
    std::memset(&hero, 0, sizeof hero);
    level.depth = depth;
    SeedRandom(seed);
    ResetLevel();
    bool caves = depth == 25;
    if (depth != 1 && depth != 25) caves = PercentChance(25);
    level.layout = caves ? 1 : 2;
    if (caves) {
      DigCaveWalk(9000);
    } else {
      DigRooms(5000);
    }
    const CellPos up = PlaceOnFloor(kUpStairs);
    hero.x = level.upStairsX = up.x;
    hero.y = level.upStairsY = up.y;
    SpreadNoise(hero.x, hero.y, Loudness(0));
    if (depth < 25) {
      const CellPos down = PlaceOnFloor(kDownStairs);
      level.downStairsX = down.x;
      level.downStairsY = down.y;
    }
    if (PercentChance(depth * 4)) level.dark = 1;
    if (!caves) {
      std::memcpy(&doorsBefore, &level, sizeof level);
      PlaceDoors();
      CheckDoors();
    }
    StockMonsters();
    PlaceTreasure();
    PlaceFloorItems();
    PlaceTraps();
    std::memcpy(tilesBefore, level.tiles, sizeof tilesBefore);
    std::memcpy(vaultBefore, level.vault, sizeof vaultBefore);
    for (int x = 2; x <= 77; ++x) {
      for (int y = 2; y <= 77; ++y) {
        TryVault(x, y);
        // A vault that fits always digs its own corner; elsewhere nothing changed.
        if (level.vault[Cell(x, y)] == vaultBefore[Cell(x, y)]) continue;
        CheckVault(x, y);
        std::memcpy(tilesBefore, level.tiles, sizeof tilesBefore);
        std::memcpy(vaultBefore, level.vault, sizeof vaultBefore);
      }
    }
  }

  // A door stands where the scan, seeing the doors it had already placed, found a floor cell
  // between two rock cells with three floor cells on one open side; and only there.
  static void CheckDoors() {
    for (int x = 1; x <= 78; ++x) {
      for (int y = 1; y <= 78; ++y) {
        auto seen = [&](int dx, int dy) {
          const int nx = x + dx;
          const int ny = y + dy;
          const bool scanned = nx < x || (nx == x && ny < y);
          return (scanned ? level : doorsBefore).tiles[Cell(nx, ny)];
        };
        auto row = [&](int dx1, int dy1, int dx2, int dy2, int dx3, int dy3) {
          return seen(dx1, dy1) == kFloor && seen(dx2, dy2) == kFloor && seen(dx3, dy3) == kFloor;
        };
        int expected = doorsBefore.tiles[Cell(x, y)];
        if (expected == kFloor) {
          const bool northSouthWall = seen(0, -1) == kRock && seen(0, 1) == kRock;
          const bool eastWestWall = seen(-1, 0) == kRock && seen(1, 0) == kRock;
          if (northSouthWall && (row(-1, -1, -1, 0, -1, 1) || row(1, -1, 1, 0, 1, 1))) {
            expected = kDoorNorthSouth;
          } else if (eastWestWall && (row(-1, -1, 0, -1, 1, -1) || row(-1, 1, 0, 1, 1, 1))) {
            expected = kDoorEastWest;
          }
        }
        ASSERT_EQ(level.tiles[Cell(x, y)], expected) << x << "," << y;
      }
    }
  }

  // What one vault position changed: nothing, or a room with its tunnel, all marked, closed by
  // exactly one secret wall that faces open ground (or the vault's own earlier passage).
  static void CheckVault(int x, int y) {
    std::vector<int> changed;
    for (int cell = 0; cell < kGridCells; ++cell) {
      if (level.tiles[cell] != tilesBefore[cell] || level.vault[cell] != vaultBefore[cell]) {
        changed.push_back(cell);
      }
    }
    if (changed.empty()) return;
    ASSERT_EQ(level.tiles[Cell(x, y)], kFloor) << x << "," << y;
    int secretWalls = 0;
    for (int cell : changed) {
      ASSERT_EQ(level.vault[cell], 1);
      if (level.tiles[cell] != kSecretWall) continue;
      ++secretWalls;
      bool facesOpenGround = false;
      for (int dir = kNorth; dir <= kWest; ++dir) {
        const CellPos n = StepInDirection(dir, cell / kGridSize, cell % kGridSize);
        const int was = tilesBefore[Cell(n.x, n.y)];
        const bool open = was == kFloor || was == kUpStairs || was == kDownStairs;
        const bool ownPassage = vaultBefore[Cell(n.x, n.y)] == 0 &&
                                level.vault[Cell(n.x, n.y)] == 1 &&
                                level.tiles[Cell(n.x, n.y)] == kFloor;
        facesOpenGround = facesOpenGround || open || ownPassage;
      }
      EXPECT_TRUE(facesOpenGround) << x << "," << y;
    }
    EXPECT_EQ(secretWalls, 1) << x << "," << y;
  }
};

int32_t FinishStepsTest::tilesBefore[kGridCells];
int32_t FinishStepsTest::vaultBefore[kGridCells];
Level FinishStepsTest::doorsBefore;
Level FinishStepsTest::assembled;

TEST_F(FinishStepsTest, DoorsAndVaultsFollowTheMapTheyWereMadeOn) {
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    for (int depth : {1, 2, 5, 9, 14, 20, 25}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " depth " << depth);
      GenerateInSteps(seed, depth);
      std::memcpy(&assembled, &level, sizeof level);
      Generate(seed, depth);
      level.downStairsX = depth == 25 ? 0 : level.downStairsX;
      level.downStairsY = depth == 25 ? 0 : level.downStairsY;
      ASSERT_EQ(std::memcmp(&assembled, &level, sizeof level), 0);
    }
  }
}

}  // namespace
