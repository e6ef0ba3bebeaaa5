// Sight radius, the integer line of sight and the update of the visible and seen cells.
#include "core/sight.h"

#include <algorithm>
#include <cstdlib>

#include "core/dice.h"
#include "core/records.h"

namespace {

constexpr int kLastCell = 79;
constexpr int kLightRadiusWord = 1;  // a light's word 2 is its radius

}  // namespace

int SightRadius() {
  int radius = hero.vision + hero.visionMod;
  if (hero.light.category == kLight) radius += hero.light.word[kLightRadiusWord];
  return radius;
}

bool LineOfSight(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  int steps;
  int error;
  int straightGain;
  int diagonalGain;
  int straightX = 0;
  int straightY = 0;
  int diagonalX = 1;
  int diagonalY = 1;
  if (dx >= dy) {
    steps = dx + 1;
    error = 2 * dy - dx;
    straightGain = 2 * dy;
    diagonalGain = 2 * (dy - dx);
    straightX = 1;
  } else {
    steps = dy + 1;
    error = 2 * dx - dy;
    straightGain = 2 * dx;
    diagonalGain = 2 * (dx - dy);
    straightY = 1;
  }
  if (x1 > x2) {
    straightX = -straightX;
    diagonalX = -diagonalX;
  }
  if (y1 > y2) {
    straightY = -straightY;
    diagonalY = -diagonalY;
  }
  int x = x1;
  int y = y1;
  for (int i = 2; i <= steps; ++i) {
    if (BlocksSight(x, y)) return false;
    if (error < 0) {
      error += straightGain;
      x += straightX;
      y += straightY;
    } else {
      error += diagonalGain;
      x += diagonalX;
      y += diagonalY;
    }
  }
  return true;
}

bool InSight(int x, int y) {
  if (SightRadius() < ChebyshevDistance(hero.x, x, hero.y, y)) return false;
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
