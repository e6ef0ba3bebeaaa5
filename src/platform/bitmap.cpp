// Decodes a BMP file with SDL into 0x00RRGGBB pixels; a missing or malformed file reads as false.
#include "platform/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// A picture with a palette or an alpha channel (whose copy would blend), converted to a true-colour
// surface first and copied from there.
bool ConvertThroughSurface(SDL_Surface* loaded, std::vector<uint32_t>& pixels) {
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  if (rgb == nullptr) return false;
  SDL_LockSurface(rgb);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                        static_cast<size_t>(y) * rgb->pitch);
    std::copy(row, row + rgb->w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgb->w);
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return true;
}

}  // namespace

bool LoadBitmapFile(const char* path, std::vector<uint32_t>& pixels, int& width, int& height) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (file == nullptr) return false;
  SDL_Surface* loaded = SDL_LoadBMP_RW(file, 1);
  if (loaded == nullptr) return false;
  const int w = loaded->w;
  const int h = loaded->h;
  pixels.assign(static_cast<size_t>(w) * h, 0);
  // Pictures of opaque true colour are converted straight into the pixels: the title's is one of
  // the few things the start waits for, and a converted copy of it in between costs a megabyte.
  bool converted = false;
  const Uint32 format = loaded->format->format;
  if (!SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_ISPIXELFORMAT_ALPHA(format)) {
    SDL_LockSurface(loaded);
    converted =
        SDL_ConvertPixels(w, h, format, loaded->pixels, loaded->pitch, SDL_PIXELFORMAT_RGB888,
                          pixels.data(), w * static_cast<int>(sizeof(uint32_t))) == 0;
    SDL_UnlockSurface(loaded);
  }
  if (!converted) converted = ConvertThroughSurface(loaded, pixels);
  SDL_FreeSurface(loaded);
  if (!converted) return false;
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  width = w;
  height = h;
  return true;
}
