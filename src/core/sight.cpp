// Sight radius, the integer line of sight and the update of the visible and seen cells.
#include "core/sight.h"

#include <algorithm>
#include <cstdlib>

#include "core/geometry.h"
#include "core/line.h"
#include "core/records.h"

namespace {

constexpr int kLightRadiusWord = 1;  // a light's word 2 is its radius

}  // namespace

bool BlocksSight(int x, int y) {
  const int tile = level.tiles[Cell(x, y)];
  return tile == kRock || tile == kSecretWall || tile == kDoorEastWest || tile == kDoorNorthSouth;
}

int SightRadius() {
  int radius = hero.vision + hero.visionMod;
  if (hero.light.category == kLight) radius += hero.light.word[kLightRadiusWord];
  return radius;
}

bool LineOfSight(int x1, int y1, int x2, int y2) {
  // The first cell is tested and the last never is, so walls at the end of a line are seen.
  return WalkLine(x1, y1, x2, y2, [](int x, int y, int) { return !BlocksSight(x, y); });
}

bool InSight(int x, int y) {
  if (SightRadius() < ChebyshevDistance({hero.x, hero.y}, {x, y})) return false;
  return LineOfSight(hero.x, hero.y, x, y);
}

void UpdateVisibility() {
  if (level.dark == 1) {
    for (int x = 0; x <= kLastCell; ++x) {
      for (int y = 0; y <= kLastCell; ++y) level.visible[Cell(x, y)] = 0;
    }
  }
  const int r = SightRadius();
  const int xFirst = std::max(hero.x - r, 0);
  const int xLast = std::min(hero.x + r, kLastCell);
  const int yFirst = std::max(hero.y - r, 0);
  const int yLast = std::min(hero.y + r, kLastCell);
  for (int x = xFirst; x <= xLast; ++x) {
    for (int y = yFirst; y <= yLast; ++y) {
      if (level.visible[Cell(x, y)] != 0) continue;
      if (InSight(x, y)) {
        level.visible[Cell(x, y)] = 1;
        level.seen[Cell(x, y)] = 1;
      }
    }
  }
}
