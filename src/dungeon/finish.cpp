// The finishing pass of a new level: stairs, the character, darkness, doors, stocking, vaults.
#include "dungeon/finish.h"

#include "actions/loudness.h"
#include "core/dice.h"
#include "core/geometry.h"
#include "core/noise.h"
#include "core/records.h"
#include "dungeon/stocking.h"
#include "dungeon/vaults.h"

namespace {

constexpr int kArrivalNoise = 0;  // arriving is as loud as the character's load alone

struct Offset {
  int dx;
  int dy;
};

// A floor cell squeezed between two rock cells, with a full row of floor on one open side.
struct DoorPattern {
  Offset rock[2];
  Offset floor[3];
  int door;
};

constexpr DoorPattern kDoorPatterns[4] = {
    {{{0, -1}, {0, 1}}, {{-1, -1}, {-1, 0}, {-1, 1}}, kDoorNorthSouth},
    {{{0, -1}, {0, 1}}, {{1, -1}, {1, 0}, {1, 1}}, kDoorNorthSouth},
    {{{-1, 0}, {1, 0}}, {{-1, -1}, {0, -1}, {1, -1}}, kDoorEastWest},
    {{{-1, 0}, {1, 0}}, {{-1, 1}, {0, 1}, {1, 1}}, kDoorEastWest},
};

bool TileIs(int x, int y, Offset at, int tile) {
  return level.tiles[Cell(x + at.dx, y + at.dy)] == tile;
}

// The door that belongs on (x, y), or 0 when no pattern matches.
int DoorFor(int x, int y) {
  for (const DoorPattern& pattern : kDoorPatterns) {
    bool matches = true;
    for (Offset at : pattern.rock) matches = matches && TileIs(x, y, at, kRock);
    for (Offset at : pattern.floor) matches = matches && TileIs(x, y, at, kFloor);
    if (matches) return pattern.door;
  }
  return 0;
}

}  // namespace

CellPos PlaceOnFloor(int tile) {
  const CellPos cell =
      DrawCellUntil(2, 78, [](int x, int y) { return level.tiles[Cell(x, y)] == kFloor; });
  level.tiles[Cell(cell.x, cell.y)] = tile;
  return cell;
}

void PlaceDoors() {
  for (int x = 1; x <= 78; ++x) {
    for (int y = 1; y <= 78; ++y) {
      if (level.tiles[Cell(x, y)] != kFloor) continue;
      const int door = DoorFor(x, y);
      if (door == 0) continue;
      level.tiles[Cell(x, y)] = door;
      if (PercentChance(DepthScaledChance())) {
        level.doorLocks[Cell(x, y)][kLocked] = 1;
        level.doorLocks[Cell(x, y)][kLockDifficulty] = RandomRange(1, 100) + level.depth;
      }
    }
  }
}

void FinishLevel(bool doorsWanted) {
  const CellPos up = PlaceOnFloor(kUpStairs);
  hero.x = up.x;
  hero.y = up.y;
  level.upStairsX = up.x;
  level.upStairsY = up.y;
  SpreadNoise(hero.x, hero.y, Loudness(kArrivalNoise));
  // The deepest level has no way down; its recorded down staircase keeps the old values.
  if (level.depth < kDepths) {
    const CellPos down = PlaceOnFloor(kDownStairs);
    level.downStairsX = down.x;
    level.downStairsY = down.y;
  }
  if (PercentChance(DepthScaledChance())) level.dark = 1;
  if (doorsWanted) PlaceDoors();
  StockMonsters();
  PlaceTreasure();
  PlaceFloorItems();
  PlaceTraps();
  DigVaults();
}
