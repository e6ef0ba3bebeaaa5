// A fixture for tests that draw: zeroed records plus blank, black pages and white-on-black text.
#pragma once

#include "presentation/screen.h"
#include "support/fixtures.h"

class ScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetScreen();
  }

  // The pixel at (x, y) of a page, 0x00RRGGBB.
  static uint32_t PixelAt(int page, int x, int y) { return PagePixels(page)[y * 640 + x]; }
};
