// The window's whole-factor scaling and letterboxing, and a window on SDL's dummy video driver.
#include "platform/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/platform.h"

namespace {

TEST(WindowScale, FirstWindowIsTheLargestWholeMultipleThatFits) {
  struct Case {
    int width, height, scale;
  };
  for (const Case& c : std::vector<Case>{{1920, 1050, 2},
                                         {1280, 1024, 2},
                                         {3840, 2110, 4},
                                         {2560, 1400, 2},
                                         {1024, 768, 1},
                                         {800, 400, 1},
                                         {0, 0, 1}}) {
    EXPECT_EQ(FirstWindowScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
  }
}

TEST(WindowScale, PageIsScaledByWholeFactorsAndCentred) {
  struct Case {
    int width, height;
    SDL_Rect rect;
  };
  for (const Case& c : std::vector<Case>{{640, 480, {0, 0, 640, 480}},
                                         {1920, 1080, {320, 60, 1280, 960}},
                                         {1279, 959, {319, 239, 640, 480}},
                                         {2560, 1600, {320, 80, 1920, 1440}},
                                         {700, 2000, {30, 760, 640, 480}}}) {
    const SDL_Rect rect = LetterboxRect(c.width, c.height);
    EXPECT_EQ(rect.x, c.rect.x) << c.width << "x" << c.height;
    EXPECT_EQ(rect.y, c.rect.y) << c.width << "x" << c.height;
    EXPECT_EQ(rect.w, c.rect.w) << c.width << "x" << c.height;
    EXPECT_EQ(rect.h, c.rect.h) << c.width << "x" << c.height;
  }
}

TEST(Window, OpensPresentsAndTogglesFullscreenWithoutAGpu) {
  // The dummy driver has no accelerated renderer, so this also covers the software fallback.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  PlatformOpenWindow("Murkhollow 1.0");
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Murkhollow 1.0");
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(width % kScreenWidth, 0);
  EXPECT_EQ(width / kScreenWidth, height / kScreenHeight);
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE, 0u);

  const std::vector<uint32_t> page(kScreenWidth * kScreenHeight, 0x123456);
  PlatformPresent(page.data());
  ToggleFullscreen();
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
  ToggleFullscreen();
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
  PlatformCloseWindow();
  EXPECT_EQ(SDL_GetWindowFromID(1), nullptr);
}

}  // namespace
