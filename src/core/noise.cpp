// The noise flood: depth-first over the eight neighbours, kept on an explicit stack.
#include "core/noise.h"

#include <cstdint>

#include "core/geometry.h"
#include "core/records.h"
#include "core/sight.h"

namespace {

// Neighbour order of the flood: it decides which path reaches a cell first, and so its value.
constexpr int kFloodDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
constexpr int kFloodDy[8] = {0, 1, 0, -1, 1, 1, -1, -1};

// One cell whose neighbours are still being visited, as a recursive call would hold it.
struct FloodFrame {
  int16_t x;
  int16_t y;
  int32_t loudness;
  int32_t nextNeighbour;
};

// A cell is entered at most once, so the stack never holds more frames than there are cells.
FloodFrame stack[kLevelSize * kLevelSize];

// The checks made on entering a cell; on success the cell's value is stored and returned.
bool EnterCell(int x, int y, int v, int& value) {
  if (!InLevel(x, y) || v <= 0) return false;
  if (BlocksSight(x, y)) return false;
  if (level.noise[Cell(x, y)] > 0.0) return false;
  const int d = ChebyshevDistance({hero.x, hero.y}, {x, y});
  value = v - d * d;
  if (value <= 0) return false;
  level.noise[Cell(x, y)] = value;
  return true;
}

}  // namespace

void SpreadNoise(int x, int y, int loudness) {
  for (int cx = 0; cx < kLevelSize; ++cx) {
    for (int cy = 0; cy < kLevelSize; ++cy) level.noise[Cell(cx, cy)] = 0.0;
  }
  FloodNoise(x, y, loudness);
}

void FloodNoise(int x, int y, int loudness) {
  int value = 0;
  if (!EnterCell(x, y, loudness, value)) return;
  int depth = 0;
  stack[depth++] = {static_cast<int16_t>(x), static_cast<int16_t>(y), value, 0};
  while (depth > 0) {
    FloodFrame& frame = stack[depth - 1];
    if (frame.nextNeighbour == 8) {
      --depth;
      continue;
    }
    const int dir = frame.nextNeighbour++;
    const int nx = frame.x + kFloodDx[dir];
    const int ny = frame.y + kFloodDy[dir];
    if (EnterCell(nx, ny, frame.loudness, value)) {
      stack[depth++] = {static_cast<int16_t>(nx), static_cast<int16_t>(ny), value, 0};
    }
  }
}
