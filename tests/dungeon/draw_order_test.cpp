// The generators' random draws, scripted one by one: the order of the draws is part of the game.
#include <cstring>

#include "core/dice.h"
#include "core/geometry.h"
#include "core/random.h"
#include "core/records.h"
#include "dungeon/caves.h"
#include "dungeon/finish.h"
#include "dungeon/generator.h"
#include "dungeon/rooms.h"
#include "dungeon/vaults.h"
#include "support/draws.h"
#include "support/fixtures.h"
#include "support/levels.h"

namespace {

class DrawOrderTest : public GameTest {
 protected:
  static int Tile(int x, int y) { return level.tiles[Cell(x, y)]; }
};

int CountOpen() {
  int count = 0;
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) count += level.tiles[Cell(x, y)] != kRock;
  }
  return count;
}

TEST_F(DrawOrderTest, CaveWalkDrawsStartBlobPondAndTurnsInOrder) {
  BuildSolidLevel();
  ScriptRandomReals({
      RealFor(10, 2, 77),
      RealFor(20, 2, 77),
      RealFor(kEast, 1, 4),  // start and direction
      kPass,
      RealFor(2, 2, 4),
      kPass,                  // a pond of radius 2
      RealFor(kSouth, 1, 4),  // (11, 20) is water: turn
      kFail,                  // no random turn
      kFail,                  // step 2: no blob
      RealFor(kNorth, 1, 4),  // (11, 21) is water: turn
      kPass,
      RealFor(kWest, 1, 4),  // random turn
      kFail,                 // step 3: no blob
      RealFor(kEast, 1, 4),  // (10, 21) is water: turn
      kFail,
  });
  DigCaveWalk(3);
  EXPECT_EQ(ScriptedRealsLeft(), 0);
  EXPECT_EQ(Tile(10, 20), kWater);
  EXPECT_EQ(Tile(12, 20), kWater);
  EXPECT_EQ(Tile(11, 22), kWater);
  EXPECT_EQ(Tile(11, 20), kFloor);
  EXPECT_EQ(Tile(11, 21), kFloor);
  EXPECT_EQ(Tile(10, 21), kWater);
  EXPECT_EQ(Tile(13, 20), kRock);
  EXPECT_EQ(Tile(12, 22), kRock);  // octagonal distance 3
  EXPECT_EQ(CountOpen(), 21);
}

TEST_F(DrawOrderTest, CaveWalkerAtTheEdgeTurnsWithoutMoving) {
  BuildSolidLevel();
  ScriptRandomReals({
      RealFor(77, 2, 77),
      RealFor(40, 2, 77),
      RealFor(kEast, 1, 4),
      kFail,                  // no blob; east of x = 77 is not allowed
      RealFor(kNorth, 1, 4),  // the refused move draws a direction
      RealFor(kWest, 1, 4),   // and the cell under the walker is floor: another
      kFail,
  });
  DigCaveWalk(1);
  EXPECT_EQ(ScriptedRealsLeft(), 0);
  EXPECT_EQ(Tile(77, 40), kFloor);
  EXPECT_EQ(CountOpen(), 1);
}

TEST_F(DrawOrderTest, RoomsDrawCornerThenSizeAndJoinByAnLShapedCorridor) {
  BuildSolidLevel();
  ScriptRandomReals({
      RealFor(10, 9, 70), RealFor(10, 9, 70), RealFor(2, 2, 8),  // room 10..12 by 10..12
      RealFor(11, 9, 70), RealFor(11, 9, 70), RealFor(3, 2, 8),  // overlaps: no room
      RealFor(31, 9, 70), RealFor(12, 9, 70), RealFor(3, 2, 8),  // room 31..34 by 12..15
  });
  DigRooms(3);
  EXPECT_EQ(ScriptedRealsLeft(), 0);
  // The north side's middle is rint(32.5) = 32; the corridor climbs north to row 10 and then
  // runs west into the first room's corner.
  for (int y = 10; y <= 11; ++y) EXPECT_EQ(Tile(32, y), kFloor) << y;
  for (int x = 13; x <= 31; ++x) EXPECT_EQ(Tile(x, 10), kFloor) << x;
  EXPECT_EQ(Tile(33, 11), kRock);
  EXPECT_EQ(Tile(32, 9), kRock);
  EXPECT_EQ(Tile(13, 11), kRock);
  EXPECT_EQ(CountOpen(), 9 + 16 + 2 + 19);
}

TEST_F(DrawOrderTest, CorridorStopsWhereItMeetsAnEarlierOne) {
  BuildSolidLevel();
  for (int y = 5; y <= 20; ++y) level.tiles[Cell(25, y)] = 11;
  DigCorridor(40, 20, 2, 10, 12);
  // The west side's middle (40, 21) is no nearer than the north side's (41, 20), so the
  // corridor leaves northwards, turns west on row 12 and ends at the earlier corridor.
  EXPECT_EQ(Tile(41, 20), kRock);
  EXPECT_EQ(Tile(41, 19), 11);
  EXPECT_EQ(Tile(41, 12), 11);
  EXPECT_EQ(Tile(41, 11), kRock);
  EXPECT_EQ(Tile(26, 12), 11);
  EXPECT_EQ(Tile(24, 12), kRock);
  EXPECT_EQ(Tile(40, 21), kRock);
}

TEST_F(DrawOrderTest, StairsRedrawUntilFloorAndDoorsDrawTheirLocks) {
  BuildSolidLevel();
  // A corridor entering a room from the west: doors at both of its ends.
  for (int x = 10; x <= 14; ++x) {
    for (int y = 10; y <= 14; ++y) level.tiles[Cell(x, y)] = kFloor;
  }
  for (int x = 3; x <= 9; ++x) level.tiles[Cell(x, 12)] = kFloor;
  for (int y = 11; y <= 13; ++y) level.tiles[Cell(2, y)] = kFloor;
  level.depth = 5;
  level.tiles[Cell(40, 40)] = kWater;
  // Rock and water are both passed over; only floor takes a staircase.
  ScriptRandomReals({RealFor(30, 2, 78), RealFor(30, 2, 78), RealFor(40, 2, 78), RealFor(40, 2, 78),
                     RealFor(12, 2, 78), RealFor(11, 2, 78)});
  const CellPos up = PlaceOnFloor(kUpStairs);
  EXPECT_EQ(up.x, 12);
  EXPECT_EQ(up.y, 11);
  EXPECT_EQ(Tile(12, 11), kUpStairs);
  EXPECT_EQ(Tile(40, 40), kWater);
  ScriptRandomReals({kFail, kPass, RealFor(40, 1, 100)});
  PlaceDoors();
  EXPECT_EQ(ScriptedRealsLeft(), 0);
  EXPECT_EQ(Tile(3, 12), kDoorNorthSouth);
  EXPECT_EQ(level.doorLocks[Cell(3, 12)][kLocked], 0);
  EXPECT_EQ(Tile(9, 12), kDoorNorthSouth);
  EXPECT_EQ(level.doorLocks[Cell(9, 12)][kLocked], 1);
  EXPECT_EQ(level.doorLocks[Cell(9, 12)][kLockDifficulty], 45);
  EXPECT_EQ(Tile(4, 12), kFloor);
}

struct VaultCase {
  const char* what;
  int x;
  int y;
  int dir;
  int openX;  // a floor or staircase cell the tunnel is meant to reach; 0 for none
  int openY;
  int openTile;
  int wallX;  // where the secret wall ends up
  int wallY;
};

TEST_F(DrawOrderTest, VaultDrawsSizeItemChanceAndSideThenTunnelsToOpenGround) {
  const VaultCase cases[] = {
      {"north to floor", 10, 10, kNorth, 11, 5, kFloor, 11, 6},
      {"north to a staircase, which stays", 10, 10, kNorth, 11, 5, kUpStairs, 11, 6},
      {"north hits the limit, then east", 10, 4, kNorth, 16, 5, kFloor, 15, 5},
      {"round every side back to the first passage", 3, 3, kEast, 0, 0, 0, 6, 4},
  };
  for (const VaultCase& c : cases) {
    BuildSolidLevel();
    std::memset(level.vault, 0, sizeof level.vault);
    level.depth = 1;
    if (c.openX != 0) level.tiles[Cell(c.openX, c.openY)] = c.openTile;
    ScriptRandomReals({RealFor(2, 2, 8), kFail, RealFor(c.dir, 1, 4)});
    TryVault(c.x, c.y);
    EXPECT_EQ(ScriptedRealsLeft(), 0) << c.what;
    for (int x = c.x; x <= c.x + 2; ++x) {
      for (int y = c.y; y <= c.y + 2; ++y) {
        EXPECT_EQ(Tile(x, y), kFloor) << c.what;
        EXPECT_EQ(level.vault[Cell(x, y)], 1) << c.what;
      }
    }
    EXPECT_EQ(Tile(c.wallX, c.wallY), kSecretWall) << c.what;
    EXPECT_EQ(level.vault[Cell(c.wallX, c.wallY)], 1) << c.what;
    if (c.openX != 0) {
      EXPECT_EQ(Tile(c.openX, c.openY), c.openTile) << c.what;
    }
  }
  // The tunnel that gave up northwards left its first cell as a dead end.
  BuildSolidLevel();
  level.tiles[Cell(16, 5)] = kFloor;
  ScriptRandomReals({RealFor(2, 2, 8), kFail, RealFor(kNorth, 1, 4)});
  TryVault(10, 4);
  EXPECT_EQ(Tile(11, 3), kFloor);
  EXPECT_EQ(Tile(11, 2), kRock);
}

TEST_F(DrawOrderTest, VaultThatDoesNotFitDrawsOnlyItsSize) {
  BuildSolidLevel();
  level.tiles[Cell(14, 14)] = kFloor;  // inside the margin of a size-3 vault at (10, 10)
  ScriptRandomReals({RealFor(3, 2, 8)});
  TryVault(10, 10);
  EXPECT_EQ(ScriptedRealsLeft(), 0);
  EXPECT_EQ(CountOpen(), 1);
  // An area reaching coordinate 80 never fits, even in solid rock.
  BuildSolidLevel();
  ScriptRandomReals({RealFor(8, 2, 8)});
  TryVault(71, 20);
  EXPECT_EQ(CountOpen(), 0);
  EXPECT_TRUE(IsSolidRock(70, 19, 79, 29));
  EXPECT_FALSE(IsSolidRock(70, 19, 80, 29));
}

}  // namespace
