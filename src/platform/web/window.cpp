// The browser's canvas: presenting the page and reading bitmaps.
#include <emscripten.h>

#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/web/bitmap_decoder.h"
#include "platform/web/files.h"

namespace {

constexpr size_t kPagePixels = static_cast<size_t>(kScreenWidth) * kScreenHeight;

bool canvasOpen = false;
// The last page drawn, so an unchanged page never costs the canvas a frame.
std::vector<uint32_t> shownPage;
// The same page as the canvas takes it: red, green, blue, alpha bytes.
std::vector<uint32_t> canvasPage;

// The JavaScript half lives in canvas.js.
EM_JS(void, WebOpenCanvas, (), { murk.canvas.open(); });
EM_JS(void, WebDrawCanvas, (const uint32_t* pixels), { murk.canvas.draw(pixels); });
EM_JS(void, WebCloseCanvas, (), { murk.canvas.close(); });

}  // namespace

void PlatformOpenWindow(const char*) {
  if (canvasOpen) return;
  canvasOpen = true;
  shownPage.assign(kPagePixels, 0);
  canvasPage.assign(kPagePixels, 0);
  WebOpenCanvas();
}

void PlatformPresent(const uint32_t* pixels) {
  if (!canvasOpen) return;
  if (std::memcmp(shownPage.data(), pixels, kPagePixels * sizeof(uint32_t)) == 0) return;
  std::memcpy(shownPage.data(), pixels, kPagePixels * sizeof(uint32_t));
  for (size_t n = 0; n < kPagePixels; ++n) {
    const uint32_t rgb = pixels[n];
    canvasPage[n] = 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  }
  WebDrawCanvas(canvasPage.data());
}

void PlatformCloseWindow() {
  if (!canvasOpen) return;
  canvasOpen = false;
  WebCloseCanvas();
}

bool PlatformLoadBitmap(const char* path, std::vector<uint32_t>& pixels, int& width, int& height) {
  const std::vector<uint8_t> bytes = ReadWholeFile(path);
  return DecodeBitmap(bytes.data(), bytes.size(), pixels, width, height);
}
