// The window's whole-factor scaling and letterboxing, and a window on SDL's dummy video driver.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/window.h"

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
                                         {700, 2000, {30, 760, 640, 480}},
                                         // Below the page's size, the whole page shrunk to fit.
                                         {320, 240, {0, 0, 320, 240}},
                                         {639, 480, {0, 0, 639, 479}},
                                         {400, 600, {0, 150, 400, 300}},
                                         {1000, 300, {300, 0, 400, 300}},
                                         {1, 1, {0, 0, 1, 1}}}) {
    const SDL_Rect rect = LetterboxRect(c.width, c.height);
    EXPECT_EQ(rect.x, c.rect.x) << c.width << "x" << c.height;
    EXPECT_EQ(rect.y, c.rect.y) << c.width << "x" << c.height;
    EXPECT_EQ(rect.w, c.rect.w) << c.width << "x" << c.height;
    EXPECT_EQ(rect.h, c.rect.h) << c.width << "x" << c.height;
  }
}

// The window's surface shows the page in its letterbox rectangle and black around it: at whole
// factors every surface pixel is its page pixel; shrunk, the page's corners land in its corners.
void ExpectPageShown(SDL_Window* window, const std::vector<uint32_t>& page) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->format->BytesPerPixel, 4);
  const SDL_Rect rect = LetterboxRect(surface->w, surface->h);
  const auto at = [&](int x, int y) {
    return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
  };
  int wrong = 0;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const bool inside = x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
      if (!inside) {
        wrong += at(x, y) != 0;
      } else if (rect.w >= kScreenWidth) {
        const int scale = rect.w / kScreenWidth;
        wrong += at(x, y) != page[(y - rect.y) / scale * kScreenWidth + (x - rect.x) / scale];
      }
    }
  }
  EXPECT_EQ(wrong, 0) << surface->w << "x" << surface->h;
  if (rect.w < kScreenWidth) {
    // Shrunk, each pixel averages the page pixels it covers: the corners of a page of four
    // plain quarters keep their colours, so the whole page is in view.
    EXPECT_EQ(at(rect.x, rect.y), page.front());
    EXPECT_EQ(at(rect.x + rect.w - 1, rect.y), page[kScreenWidth - 1]);
    EXPECT_EQ(at(rect.x, rect.y + rect.h - 1), page[page.size() - kScreenWidth]);
    EXPECT_EQ(at(rect.x + rect.w - 1, rect.y + rect.h - 1), page.back());
  }
}

// Four plain quarters: red, green, blue and white.
std::vector<uint32_t> QuarteredPage() {
  constexpr std::array<uint32_t, 4> kQuarters = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  std::vector<uint32_t> page(kScreenWidth * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      page[y * kScreenWidth + x] =
          kQuarters[(y >= kScreenHeight / 2) * 2 + (x >= kScreenWidth / 2)];
    }
  }
  return page;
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

  std::vector<uint32_t> page(kScreenWidth * kScreenHeight);
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint32_t>(i * 2654435761u) >> 8;
  PlatformPresent(page.data());
  ExpectPageShown(window, page);
  // Resized larger, smaller than the page, and back: each repaint fills the new surface.
  SDL_SetWindowSize(window, 1400, 1000);
  RepaintWindow();
  ExpectPageShown(window, page);
  const std::vector<uint32_t> quarters = QuarteredPage();
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{320, 240}, {500, 200}, {200, 500}}) {
    SDL_SetWindowSize(window, w, h);
    PlatformPresent(quarters.data());
    ExpectPageShown(window, quarters);
  }
  SDL_SetWindowSize(window, 640, 480);
  PlatformPresent(page.data());
  ExpectPageShown(window, page);
  ToggleFullscreen();
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
  ToggleFullscreen();
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
  PlatformCloseWindow();
  EXPECT_EQ(SDL_GetWindowFromID(1), nullptr);
}

}  // namespace
