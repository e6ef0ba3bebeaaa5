// Decodes a BMP file with SDL into 0x00RRGGBB pixels; a missing or malformed file reads as false.
#include "platform/bitmap.h"

#include <SDL.h>

bool LoadBitmapFile(const char* path, std::vector<uint32_t>& pixels, int& width, int& height) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (file == nullptr) return false;
  SDL_Surface* loaded = SDL_LoadBMP_RW(file, 1);
  if (loaded == nullptr) return false;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (rgb == nullptr) return false;
  width = rgb->w;
  height = rgb->h;
  pixels.assign(static_cast<size_t>(width) * height, 0);
  SDL_LockSurface(rgb);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                        static_cast<size_t>(y) * rgb->pitch);
    for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = row[x] & 0xFFFFFF;
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return true;
}
