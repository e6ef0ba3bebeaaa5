// The SDL window: opening it, presenting the page through the window's own surface, fullscreen.
#include "platform/sdl/window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/platform.h"

namespace {

// The window can shrink below the page, which is then shown smaller; this keeps it usable.
constexpr int kSmallestWindowWidth = 160;
constexpr int kSmallestWindowHeight = 120;

SDL_Window* window = nullptr;
// Only when the window's own surface cannot be had: SDL's renderer, today's way of presenting.
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
// The last page presented, kept so the window can be repainted without the game's help.
std::vector<uint32_t> shownPage;
// Pixels in the window surface's own format when it is not 0x00RRGGBB (rare: 16-bit displays).
SDL_Surface* staging = nullptr;
// The size of the window surface last drawn: a surface of another size is new and blank.
int surfaceWidth = 0;
int surfaceHeight = 0;

// MURKHOLLOW_NO_WINDOW_SURFACE=1 in the environment refuses the window's surface, so that the
// renderer's way, otherwise taken only on displays without one, can be tried and tested.
constexpr const char* kRefuseSurfaceVariable = "MURKHOLLOW_NO_WINDOW_SURFACE";

bool SurfaceRefused() {
  const char* value = std::getenv(kRefuseSurfaceVariable);
  return value != nullptr && std::strcmp(value, "1") == 0;
}

[[noreturn]] void FailToOpen(const char* what) {
  std::fprintf(stderr, "Murkhollow cannot open its window (%s): %s\n", what, SDL_GetError());
  std::exit(1);
}

// A renderer that can draw; the accelerated one may be missing (no GPU, broken driver).
SDL_Renderer* CreateRenderer() {
  SDL_Renderer* created = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (created == nullptr) created = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return created;
}

void OpenRenderer() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  renderer = CreateRenderer();
  if (renderer == nullptr) FailToOpen("renderer");
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              kScreenWidth, kScreenHeight);
  if (texture == nullptr) FailToOpen("texture");
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
}

void RepaintWithRenderer() {
  // Uploaded every time: a lost render device also loses the texture's contents.
  SDL_UpdateTexture(texture, nullptr, shownPage.data(), kScreenWidth * sizeof(uint32_t));
  int outputWidth = 0;
  int outputHeight = 0;
  // The output size is in pixels, which on a HiDPI screen is more than the window's size.
  if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0) return;
  const SDL_Rect target = LetterboxRect(outputWidth, outputHeight);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &target);
  SDL_RenderPresent(renderer);
}

bool IsPagePixelFormat(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// The surface the page is scaled into: the window's own, or a 0x00RRGGBB one of its size that is
// converted into it afterwards.
SDL_Surface* DrawingSurface(SDL_Surface* shown) {
  if (IsPagePixelFormat(shown->format->format)) return shown;
  if (staging == nullptr || staging->w != shown->w || staging->h != shown->h) {
    SDL_FreeSurface(staging);
    staging = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_RGB888);
  }
  return staging;
}

// Scales the page into the window's surface and shows it. Only the page's rectangle is sent to
// the display unless the whole window needs it (first show, uncovered, resized).
void RepaintSurface(bool wholeWindow) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (shown == nullptr || shown->w < 1 || shown->h < 1) return;
  if (shown->w != surfaceWidth || shown->h != surfaceHeight) wholeWindow = true;
  surfaceWidth = shown->w;
  surfaceHeight = shown->h;
  SDL_Surface* surface = DrawingSurface(shown);
  if (surface == nullptr) return;
  const SDL_Rect target = LetterboxRect(surface->w, surface->h);
  if (wholeWindow) SDL_FillRect(surface, nullptr, 0);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  ScalePage(shownPage.data(), static_cast<uint8_t*>(surface->pixels), surface->pitch, target);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (surface != shown) SDL_BlitSurface(surface, nullptr, shown, nullptr);
  if (wholeWindow) {
    SDL_UpdateWindowSurface(window);
  } else {
    SDL_UpdateWindowSurfaceRects(window, &target, 1);
  }
}

void Repaint(bool wholeWindow) {
  if (window == nullptr) return;
  if (renderer != nullptr) {
    RepaintWithRenderer();
  } else {
    RepaintSurface(wholeWindow);
  }
}

}  // namespace

void PlatformOpenWindow(const char* title) {
  if (window != nullptr) return;
  // A turn-based game left waiting for a key must not keep the screen awake, nor take the
  // desktop's compositor away from the other windows.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The window's surface is plain memory (shared with the X server where it can be): asked for
  // through a GPU texture instead, it would load an OpenGL driver of 50 MB and more.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen("video");
  int scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) scale = FirstWindowScale(usable.w, usable.h);
  window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                       kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) FailToOpen("window");
  SDL_SetWindowMinimumSize(window, kSmallestWindowWidth, kSmallestWindowHeight);
  shownPage.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
  const bool refused = SurfaceRefused();
  if (refused || SDL_GetWindowSurface(window) == nullptr) {
    std::fprintf(stderr, "Murkhollow draws through SDL's renderer: no window surface (%s)\n",
                 refused ? (std::string("refused by ") + kRefuseSurfaceVariable + "=1").c_str()
                         : SDL_GetError());
    OpenRenderer();
  }
  SDL_StartTextInput();
  RepaintWindow();
}

void PlatformPresent(const uint32_t* pixels) {
  if (window == nullptr) return;
  std::memcpy(shownPage.data(), pixels, shownPage.size() * sizeof(uint32_t));
  Repaint(false);
}

void RepaintWindow() { Repaint(true); }

void ToggleFullscreen() {
  if (window == nullptr) return;
  const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  RepaintWindow();
}

void PlatformCloseWindow() {
  if (window == nullptr) return;
  SDL_StopTextInput();
  if (renderer != nullptr) {
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
  }
  SDL_FreeSurface(staging);
  SDL_DestroyWindow(window);
  staging = nullptr;
  surfaceWidth = 0;
  surfaceHeight = 0;
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  shownPage.clear();
  // SDL's video side stays up until the process ends: shutting it down closes the display, and
  // the leak checker can then no longer tell the display library's leftovers from ours. The
  // game ends right after closing the window anyway.
}

bool PlatformLoadBitmap(const char* path, std::vector<uint32_t>& pixels, int& width, int& height) {
  return LoadBitmapFile(path, pixels, width, height);
}
