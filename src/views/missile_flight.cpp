// Draws a missile's flight on the visible page; each redraw of the view wipes the dot.
#include "views/missile_flight.h"

#include "core/geometry.h"
#include "core/line.h"
#include "core/records.h"
#include "core/sight.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"
#include "presentation/view_frame.h"
#include "views/tile_view.h"

namespace {
constexpr uint32_t kMissileYellow = 0xFFFF00;
constexpr int kTileMiddle = kTileSize / 2;
constexpr int kFlightPauseMs = 10;
}  // namespace

// The view origin is fixed once, from the character's position, so cell (x, y) is drawn at pixel
// kTileSize × (x − origin.x) + kTileMiddle.
void DrawMissileFlight(int x0, int y0, int x1, int y1) {
  const CellPos origin = ViewOrigin(hero.x, hero.y);
  WalkLine(x0, y0, x1, y1, [&](int x, int y, int) {
    // The callback answers false at the first cell that is outside the level or blocks sight.
    if (!InLevel(x, y) || BlocksSight(x, y)) return false;
    SetPages(0, 0);
    FillCircle(kTileSize * (x - origin.x) + kTileMiddle, kTileSize * (y - origin.y) + kTileMiddle,
               1, kMissileYellow);
    Pause(kFlightPauseMs);
    // Keys pressed during the flight are thrown away, and DrawView wipes the dot before the next
    // cell is drawn.
    FlushKeys();
    DrawView();
    return true;
  });
  // A final redraw leaves the view clean, even when no cell of the line was drawn.
  DrawView();
}
