// The SDL window: opening it, whole-factor nearest-neighbour scaling, presenting, fullscreen.
#include "platform/sdl_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/bitmap.h"
#include "platform/platform.h"

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
// The last page presented, kept so the window can be repainted without the game's help.
std::vector<uint32_t> shownPage;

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

}  // namespace

int FirstWindowScale(int usableWidth, int usableHeight) {
  return std::max(1, std::min(usableWidth / kScreenWidth, usableHeight / kScreenHeight));
}

SDL_Rect LetterboxRect(int outputWidth, int outputHeight) {
  const int scale = FirstWindowScale(outputWidth, outputHeight);
  const int width = kScreenWidth * scale;
  const int height = kScreenHeight * scale;
  return SDL_Rect{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

void PlatformOpenWindow(const char* title) {
  if (window != nullptr) return;
  // A turn-based game left waiting for a key must not keep the screen awake, nor take the
  // desktop's compositor away from the other windows.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen("video");
  // Pixel art stays sharp: every scaled pixel is a square of whole screen pixels.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  int scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) scale = FirstWindowScale(usable.w, usable.h);
  window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                       kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) FailToOpen("window");
  SDL_SetWindowMinimumSize(window, kScreenWidth, kScreenHeight);
  renderer = CreateRenderer();
  if (renderer == nullptr) FailToOpen("renderer");
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              kScreenWidth, kScreenHeight);
  if (texture == nullptr) FailToOpen("texture");
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  shownPage.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
  SDL_StartTextInput();
  RepaintWindow();
}

void PlatformPresent(const uint32_t* pixels) {
  if (window == nullptr) return;
  std::memcpy(shownPage.data(), pixels, shownPage.size() * sizeof(uint32_t));
  RepaintWindow();
}

void RepaintWindow() {
  if (window == nullptr) return;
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

void ToggleFullscreen() {
  if (window == nullptr) return;
  const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  RepaintWindow();
}

void PlatformCloseWindow() {
  if (window == nullptr) return;
  SDL_StopTextInput();
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  shownPage.clear();
  // SDL's video side stays up until the process ends: shutting it down closes the display, which
  // unloads the GL driver, and the leak checker can then no longer tell the driver's leftovers
  // from ours. The game ends right after closing the window anyway.
}

bool PlatformLoadBitmap(const char* path, std::vector<uint32_t>& pixels, int& width, int& height) {
  return LoadBitmapFile(path, pixels, width, height);
}
