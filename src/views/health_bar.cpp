// The small hit-point bars drawn over the character and the monsters.
#include "views/health_bar.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "core/records.h"
#include "presentation/screen.h"

namespace {

constexpr float kGreenAbove = 0.74f;
constexpr float kYellowAbove = 0.5f;
constexpr float kYellowBelow = 0.75f;
constexpr int kFullLength = 16;

}  // namespace

void DrawHealthBar(int x, int y, float fraction) {
  if (level.healthBars == 0) return;
  // Compared in single precision, so a bar at exactly 0.74 is not green.
  uint32_t colour = 0xFF0000;
  if (fraction > kGreenAbove) {
    colour = 0x00FF00;
  } else if (fraction > kYellowAbove && fraction < kYellowBelow) {
    colour = 0xFFFF00;
  }
  // A monster or character with no maximum gives no fraction at all (0/0): no bar then, and an
  // absurd fraction still ends the bar near the page rather than overflowing the pixel column.
  const double end = x + kFullLength * static_cast<double>(fraction);
  if (std::isnan(end)) return;
  const int x2 = RoundHalfEven(std::clamp(end, -4096.0, 4096.0));
  DrawRectangle(x, y - 1, x2, y, colour, false);
  DrawRectangle(x, y - 1, x2, y, colour, true);
}
