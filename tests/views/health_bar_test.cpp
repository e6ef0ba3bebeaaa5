// The hit-point bars over the character and the monsters.
#include "views/health_bar.h"

#include <cmath>
#include <cstdint>

#include "core/records.h"
#include "support/screen_fixture.h"

namespace {

using HealthBarTest = ScreenTest;

// The bar's extent: the coloured pixels on rows y - 1 and y starting at x.
struct Bar {
  uint32_t colour;
  int length;
};

Bar BarAt(int x, int y) {
  const uint32_t* pixels = PagePixels(0);
  const uint32_t colour = pixels[y * 640 + x];
  int length = 0;
  while (x + length < 640 && pixels[y * 640 + x + length] == colour &&
         pixels[(y - 1) * 640 + x + length] == colour) {
    ++length;
  }
  return {colour, length};
}

TEST_F(HealthBarTest, HealthBarColourAndLengthFollowTheFraction) {
  level.healthBars = 1;
  struct Case {
    float fraction;
    uint32_t colour;
    int length;
  };
  // Length 1 + round(16 * fraction): 0.75 -> 12, 0.74 -> 11.84 -> 12, 0.5 -> 8, 0.03125 -> 0.5 ->
  // 0.
  for (Case c : {Case{1.0f, 0x00FF00, 17}, Case{0.75f, 0x00FF00, 13}, Case{0.74f, 0xFFFF00, 13},
                 Case{0.6f, 0xFFFF00, 11}, Case{0.5f, 0xFF0000, 9}, Case{0.1f, 0xFF0000, 3},
                 Case{0.03125f, 0xFF0000, 1}}) {
    ResetScreen();
    DrawHealthBar(160, 100, c.fraction);
    const Bar bar = BarAt(160, 100);
    EXPECT_EQ(bar.colour, c.colour) << c.fraction;
    EXPECT_EQ(bar.length, c.length) << c.fraction;
    EXPECT_EQ(PixelAt(0, 160, 98), 0u);
    EXPECT_EQ(PixelAt(0, 160, 101), 0u);
  }
}

TEST_F(HealthBarTest, HealthBarsCanBeSwitchedOffAndSurviveOddFractions) {
  level.healthBars = 0;
  DrawHealthBar(160, 100, 1.0f);
  EXPECT_EQ(PixelAt(0, 160, 100), 0u);

  level.healthBars = 1;
  DrawHealthBar(160, 100, -0.5f);  // below zero the bar runs left from x, in red
  EXPECT_EQ(PixelAt(0, 152, 100), 0xFF0000u);
  EXPECT_EQ(PixelAt(0, 160, 99), 0xFF0000u);
  ResetScreen();
  DrawHealthBar(160, 100, std::nanf(""));  // no maximum at all: nothing to show
  DrawHealthBar(630, 5, 1e30f);
  EXPECT_EQ(PixelAt(0, 160, 100), 0u);
  EXPECT_EQ(PixelAt(0, 639, 5), 0x00FF00u);
}

}  // namespace
