// The rooms-and-corridors generator: square rooms in solid rock, each joined to the one before.
#include "dungeon/rooms.h"

#include "core/dice.h"
#include "core/geometry.h"
#include "core/random.h"
#include "core/records.h"

namespace {

constexpr int kCorridorMark = 11;  // a corridor being dug; becomes floor before the finish

}  // namespace

bool IsSolidRock(int x1, int y1, int x2, int y2) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) {
      if (!InLevel(x, y)) return false;
      if (level.tiles[Cell(x, y)] != kRock) return false;
    }
  }
  return true;
}

void DigCorridor(int rx, int ry, int s, int px, int py) {
  const int midX = RoundHalfEven(rx + s / 2.0);
  const int midY = RoundHalfEven(ry + s / 2.0);
  // The middles of the north, south, west and east sides; a later one wins only when nearer.
  const CellPos sides[4] = {{midX, ry}, {midX, ry + s}, {rx, midY}, {rx + s, midY}};
  CellPos c = sides[0];
  for (const CellPos& side : sides) {
    if (ManhattanDistance(side, {px, py}) < ManhattanDistance(c, {px, py})) {
      c = side;
    }
  }
  // Trying north and east before south and west bends every corridor into an L.
  while (true) {
    const int cur = ManhattanDistance(c, {px, py});
    if (cur == 0) return;
    CellPos n = c;
    for (int dir = kNorth; dir <= kWest; ++dir) {
      n = StepInDirection(dir, c.x, c.y);
      if (ManhattanDistance(n, {px, py}) <= cur) break;
    }
    if (level.tiles[Cell(n.x, n.y)] == kCorridorMark) return;  // joined an earlier corridor
    level.tiles[Cell(n.x, n.y)] = kCorridorMark;
    c = n;
    if (cur <= 1) return;
  }
}

void DigRooms(int attempts) {
  int px = -1;
  int py = -1;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const int rx = RandomRange(9, 70);
    const int ry = RandomRange(9, 70);
    const int s = RandomRange(2, 8);
    if (!IsSolidRock(rx - 1, ry - 1, rx + s + 1, ry + s + 1)) continue;
    for (int x = rx; x <= rx + s; ++x) {
      for (int y = ry; y <= ry + s; ++y) level.tiles[Cell(x, y)] = kFloor;
    }
    if (px > -1 && py > -1) DigCorridor(rx, ry, s, px, py);
    px = rx;
    py = ry;
  }
  for (int x = 1; x <= 78; ++x) {
    for (int y = 1; y <= 78; ++y) {
      if (level.tiles[Cell(x, y)] == kCorridorMark) level.tiles[Cell(x, y)] = kFloor;
    }
  }
}
