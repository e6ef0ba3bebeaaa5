// The explored-level map painter shared by the mini-map and the full map screen.
#include "views/mini_map.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/records.h"
#include "presentation/screen.h"

namespace {

constexpr uint32_t kUnexploredColour = 0x000000;
constexpr uint32_t kItemColour = 0xFFFF00;
constexpr uint32_t kCharacterColour = 0x00FF00;
constexpr uint32_t kMiniMapFrameColour = 0x964514;

// The colour of a seen cell by TileKind; kinds without one leave the square undrawn.
struct MapColour {
  bool drawn;
  uint32_t colour;
};
constexpr MapColour kNoColour{false, 0};
constexpr MapColour kWallColour{true, 0xFFFFFF};
constexpr MapColour kDoorColour{true, 0xD2B48C};
constexpr MapColour kFloorColour{true, 0x808069};  // open doors look like floor
constexpr MapColour kStairsColour{true, 0xFF8000};
constexpr std::array<MapColour, 12> kMapColours = {{
    kNoColour,
    kWallColour,
    kWallColour,
    kFloorColour,
    kStairsColour,
    kStairsColour,
    kDoorColour,
    kDoorColour,
    kFloorColour,
    kFloorColour,
    kNoColour,
    {true, 0x0000FF},
}};

MapColour ColourOf(int tileKind) {
  if (tileKind < 0 || tileKind >= static_cast<int>(kMapColours.size())) return kNoColour;
  return kMapColours[tileKind];
}

// Everything DrawMapCell paints except the character's square.
void DrawSeenCell(int scale, int x, int y, int originX, int originY, int half) {
  const int cx = originX + scale * x;
  const int cy = originY + scale * y;
  const int cell = Cell(x, y);
  if (level.seen[cell] != 1) {
    DrawMapDot(cx, cy, kUnexploredColour, half);
    return;
  }
  const MapColour terrain = ColourOf(level.tiles[cell]);
  if (terrain.drawn) DrawMapDot(cx, cy, terrain.colour, half);
  if (level.floorItems[cell].category > 0) DrawMapDot(cx, cy, kItemColour, half);
}

// What the square of cell (x, y) leaves on top: black unexplored, the item over the terrain.
MapColour LastPaint(int x, int y) {
  const int cell = Cell(x, y);
  if (level.seen[cell] != 1) return {true, kUnexploredColour};
  if (level.floorItems[cell].category > 0) return {true, kItemColour};
  return ColourOf(level.tiles[cell]);
}

// The colour of the latest square that paints among the cells of the column and row ranges
// (first, last), or magenta (see-through) when none does.
uint32_t TopColour(const std::array<MapColour, kLevelSize * kLevelSize>& last,
                   std::pair<int, int> columns, std::pair<int, int> rows) {
  for (int x = columns.second; x >= columns.first; --x) {
    for (int y = rows.second; y >= rows.first; --y) {
      const MapColour& colour = last[x * kLevelSize + y];
      if (colour.drawn) return colour.colour;
    }
  }
  return kTransparent;
}

void DrawCharacterDot(int scale, int originX, int originY, int half) {
  DrawMapDot(originX + scale * hero.x, originY + scale * hero.y, kCharacterColour, half);
}

}  // namespace

void DrawMapDot(int cx, int cy, uint32_t colour, int half) {
  DrawRectangle(cx - half, cy - half, cx + half, cy + half, colour, true);
}

void DrawMapCell(int scale, int x, int y, int originX, int originY, int half) {
  DrawSeenCell(scale, x, y, originX, originY, half);
  DrawCharacterDot(scale, originX, originY, half);
}

// The squares overlap their neighbours and are painted x by x, each column top to bottom, so a
// pixel shows the last square over it that paints anything: looking for that one square per
// pixel gives the same picture as painting all 6,400 squares in turn, at a fraction of the cost.
// The character's square is painted after every cell, so it goes on top once at the end.
void DrawExploredMap(int scale, int originX, int originY, int half) {
  std::array<MapColour, kLevelSize * kLevelSize> last{};
  for (int x = 0; x < kLevelSize; ++x) {
    for (int y = 0; y < kLevelSize; ++y) last[x * kLevelSize + y] = LastPaint(x, y);
  }
  const int side = scale * (kLevelSize - 1) + 2 * half + 1;
  // The cells whose squares cover each pixel column (and row), the same along both axes.
  std::vector<std::pair<int, int>> covering(side);
  for (int p = 0; p < side; ++p) {
    covering[p] = {std::max((p - 2 * half + scale - 1) / scale, 0),
                   std::min(p / scale, kLevelSize - 1)};
  }
  Image squares = CreateImage(side, side);
  for (int py = 0; py < side; ++py) {
    for (int px = 0; px < side; ++px) {
      squares.pixels[py * side + px] = TopColour(last, covering[px], covering[py]);
    }
  }
  DrawTile(squares, originX - half, originY - half, true);
  DrawCharacterDot(scale, originX, originY, half);
}

void DrawMiniMap() {
  DrawRectangle(517, 355, 602, 440, kMiniMapFrameColour, true);
  DrawExploredMap(1, 520, 358, 1);
}
