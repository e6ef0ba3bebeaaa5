// The explored-level map painter shared by the mini-map and the full map screen.
#include "presentation/mini_map.h"

#include <array>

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

// The character's square is painted after every cell, so only its last painting shows: drawing
// it once at the end leaves the same pixels at a fraction of the cost.
void DrawExploredMap(int scale, int originX, int originY, int half) {
  for (int x = 0; x < kLevelSize; ++x) {
    for (int y = 0; y < kLevelSize; ++y) DrawSeenCell(scale, x, y, originX, originY, half);
  }
  DrawCharacterDot(scale, originX, originY, half);
}

void DrawMiniMap() {
  DrawRectangle(517, 355, 602, 440, kMiniMapFrameColour, true);
  DrawExploredMap(1, 520, 358, 1);
}
