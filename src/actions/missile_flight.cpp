// Draws a missile's flight on the visible page; each redraw of the view wipes the dot.
#include "actions/missile_flight.h"

#include "core/dice.h"
#include "core/line.h"
#include "core/records.h"
#include "presentation/screen.h"
#include "presentation/tile_view.h"

namespace {
constexpr uint32_t kMissileYellow = 0xFFFF00;
constexpr int kTilePixels = 16;
constexpr int kFlightPauseMs = 10;
}  // namespace

void DrawMissileFlight(int x0, int y0, int x1, int y1) {
  const CellPos origin = ViewOrigin(hero.x, hero.y);
  WalkLine(x0, y0, x1, y1, [&](int x, int y, int) {
    const bool inLevel = x >= 0 && x <= 79 && y >= 0 && y <= 79;
    if (!inLevel || BlocksSight(x, y)) return false;
    SetPages(0, 0);
    FillCircle(kTilePixels * (x - origin.x) + 8, kTilePixels * (y - origin.y) + 8, 1,
               kMissileYellow);
    Pause(kFlightPauseMs);
    FlushKeys();
    DrawView();
    return true;
  });
  DrawView();
}
