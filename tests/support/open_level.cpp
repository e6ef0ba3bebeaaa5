// Hand-built levels for tests.
#include "support/open_level.h"

#include "core/records.h"

// Cell (x, y) is rock when either coordinate is 0 or 79. For example (0, 40) is rock and (1, 1) is
// floor.
void BuildOpenLevel() {
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) {
      const bool ring = x == 0 || y == 0 || x == 79 || y == 79;
      level.tiles[Cell(x, y)] = ring ? kRock : kFloor;
    }
  }
}

void BuildSolidLevel() {
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) level.tiles[Cell(x, y)] = kRock;
  }
}
