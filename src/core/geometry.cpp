// Steps in the compass directions and the three distances the rules measure with.
#include "core/geometry.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Steps of the direction codes 1..8; index 0 is the "no direction" answer.
constexpr CellPos kDirectionSteps[9] = {{0, 0},   {0, -1}, {1, 0},  {0, 1}, {-1, 0},
                                        {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

}  // namespace

CellPos StepInDirection(int dir, int x, int y) {
  if (dir < 1 || dir > 8) return {0, 0};
  return {x + kDirectionSteps[dir].x, y + kDirectionSteps[dir].y};
}

int ChebyshevDistance(CellPos a, CellPos b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

int ManhattanDistance(CellPos a, CellPos b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

int OctagonalDistance(CellPos a, CellPos b) {
  const int dx = std::abs(a.x - b.x);
  const int dy = std::abs(a.y - b.y);
  return (dx + dy + std::max(dx, dy)) >> 1;
}
