// The quick forms of the generator's loops give exactly what the plain rules give.
#include <cstring>

#include "core/dice.h"
#include "core/geometry.h"
#include "core/random.h"
#include "core/records.h"
#include "dungeon/caves.h"
#include "dungeon/rooms.h"
#include "support/fixtures.h"

namespace {

class FastFormsTest : public GameTest {};

// The blob as the rules state it: every cell of 1..78 is measured.
void LiteralBlob(int cx, int cy, int radius) {
  // The water-or-floor choice takes one draw before any cell is written, so under the same seed
  // DigBlob only matches if its own tile choice uses that same draw.
  const int tile = PercentChance(10) ? kWater : kFloor;
  for (int x = 1; x <= 78; ++x) {
    for (int y = 1; y <= 78; ++y) {
      // Only cells 1..78 on both axes are tried, so a blob centred near the edge is clipped there
      // and never reaches row or column 0 or 79.
      if (OctagonalDistance({cx, cy}, {x, y}) <= radius) level.tiles[Cell(x, y)] = tile;
    }
  }
}

// The rock test as the rules state it for vaults: every cell is checked.
bool LiteralSolidRock(int x1, int y1, int x2, int y2) {
  bool rock = true;
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) {
      // A cell outside 0..79 counts as not rock, so any rectangle that crosses the grid's edge
      // gives false.
      const bool inside = x >= 0 && x <= 79 && y >= 0 && y <= 79;
      // There is no early exit: every cell is read, which is the result the early-stopping
      // IsSolidRock is compared against.
      rock = rock && inside && level.tiles[Cell(x, y)] == kRock;
    }
  }
  return rock;
}

void ScatterRock() {
  for (int x = 0; x < 80; ++x) {
    // A seeded grid with one value on about one cell in twenty and the other value elsewhere, so
    // rectangles give both answers.
    for (int y = 0; y < 80; ++y) level.tiles[Cell(x, y)] = RandomRange(1, 20) == 1 ? 3 : 1;
  }
}

TEST_F(FastFormsTest, BlobMatchesTheFullScanEverywhere) {
  // static keeps this whole-grid copy off the stack.
  static int32_t expected[kGridCells];
  for (int cx = 1; cx <= 77; cx += 2) {
    for (int cy = 1; cy <= 77; cy += 3) {
      for (int radius = 2; radius <= 4; ++radius) {
        // Each centre and radius gets its own seed, for example cx 3, cy 4, radius 2 gives 30042.
        // Both runs reseed with it, so they see the same draws.
        const uint64_t seed = cx * 10000 + cy * 10 + radius;
        std::memset(level.tiles, 0, sizeof level.tiles);
        SeedRandom(seed);
        LiteralBlob(cx, cy, radius);
        std::memcpy(expected, level.tiles, sizeof expected);
        std::memset(level.tiles, 0, sizeof level.tiles);
        SeedRandom(seed);
        DigBlob(cx, cy, radius);
        ASSERT_EQ(std::memcmp(expected, level.tiles, sizeof expected), 0)
            << cx << "," << cy << " r" << radius;
      }
    }
  }
}

TEST_F(FastFormsTest, EarlyStoppingRockTestAgreesWithTheFullCheck) {
  SeedRandom(7);
  ScatterRock();
  for (int x = 0; x <= 79; ++x) {
    for (int y = 0; y <= 79; y += 2) {
      for (int s : {2, 5, 8}) {
        // The rectangle reaches one cell past the s-by-s area on every side. At x or y 0 it starts
        // at -1, and at high x it passes 79, so the out-of-grid cases are compared too.
        ASSERT_EQ(IsSolidRock(x - 1, y - 1, x + s + 1, y + s + 1),
                  LiteralSolidRock(x - 1, y - 1, x + s + 1, y + s + 1))
            << x << "," << y << " s" << s;
      }
    }
  }
}

}  // namespace
