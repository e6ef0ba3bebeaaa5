// The cave generator: a digging walk with round blobs of floor and the occasional pond.
#include "dungeon/caves.h"

#include <algorithm>

#include "core/dice.h"
#include "core/geometry.h"
#include "core/records.h"

namespace {

constexpr int kBlobChance = 5;
constexpr int kPondChance = 10;
constexpr int kTurnChance = 10;
constexpr int kWalkerMin = 1;  // the walker keeps within 1..77
constexpr int kWalkerMax = 77;
constexpr int kBlobMin = 1;  // blobs dig within 1..78, leaving the rock ring
constexpr int kBlobMax = 78;

// Whether the walker may take one step in the straight direction d from (x, y).
bool MayWalk(int d, int x, int y) {
  switch (d) {
    case kNorth:
      return y > kWalkerMin;
    case kSouth:
      return y < kWalkerMax;
    case kWest:
      return x > kWalkerMin;
    case kEast:
      return x < kWalkerMax;
    default:
      return false;
  }
}

}  // namespace

void DigBlob(int cx, int cy, int radius) {
  const int tile = PercentChance(kPondChance) ? kWater : kFloor;
  // A cell within the octagonal radius is also within the square of that radius, so only the
  // square needs visiting.
  const int xFirst = std::max(cx - radius, kBlobMin);
  const int xLast = std::min(cx + radius, kBlobMax);
  const int yFirst = std::max(cy - radius, kBlobMin);
  const int yLast = std::min(cy + radius, kBlobMax);
  for (int x = xFirst; x <= xLast; ++x) {
    for (int y = yFirst; y <= yLast; ++y) {
      if (OctagonalDistance({cx, cy}, {x, y}) <= radius) level.tiles[Cell(x, y)] = tile;
    }
  }
}

void DigCaveWalk(int steps) {
  int x = RandomRange(2, 77);
  int y = RandomRange(2, 77);
  int d = RandomRange(1, 4);
  for (int step = 0; step < steps; ++step) {
    if (PercentChance(kBlobChance)) {
      const int radius = RandomRange(2, 4);
      DigBlob(x, y, radius);
    } else {
      level.tiles[Cell(x, y)] = kFloor;
    }
    if (MayWalk(d, x, y)) {
      const CellPos next = StepInDirection(d, x, y);
      x = next.x;
      y = next.y;
    } else {
      d = RandomRange(1, 4);
    }
    const int under = level.tiles[Cell(x, y)];
    if (under == kFloor || under == kWater) d = RandomRange(1, 4);
    if (PercentChance(kTurnChance)) d = RandomRange(1, 4);
  }
}
