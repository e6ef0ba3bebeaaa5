// Fitting the 640x480 page into the window: whole factors when it fits, a box filter below.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/window.h"

namespace {

// Whole-factor enlargement: each page row is widened once, then copied to its other rows.
void Enlarge(const uint32_t* page, uint8_t* target, int pitch, SDL_Rect rect) {
  const int scale = rect.w / kScreenWidth;
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint32_t* source = page + static_cast<size_t>(y) * kScreenWidth;
    auto* first =
        reinterpret_cast<uint32_t*>(target + static_cast<size_t>(rect.y + y * scale) * pitch) +
        rect.x;
    for (int x = 0; x < kScreenWidth; ++x) std::fill_n(first + x * scale, scale, source[x]);
    for (int copy = 1; copy < scale; ++copy) {
      std::memcpy(reinterpret_cast<uint8_t*>(first) + static_cast<size_t>(copy) * pitch, first,
                  static_cast<size_t>(rect.w) * sizeof(uint32_t));
    }
  }
}

// The page pixels [first, last) along one axis that one output pixel stands for.
struct Span {
  int first;
  int last;
};

std::vector<Span> Spans(int pageSize, int outputSize) {
  std::vector<Span> spans(outputSize);
  for (int i = 0; i < outputSize; ++i) {
    spans[i] = {i * pageSize / outputSize,
                std::max((i + 1) * pageSize / outputSize, i * pageSize / outputSize + 1)};
  }
  return spans;
}

// Below 1x every output pixel is the average of the page pixels it covers, so thin lines and
// text fade rather than vanish.
void Reduce(const uint32_t* page, uint8_t* target, int pitch, SDL_Rect rect) {
  const std::vector<Span> columns = Spans(kScreenWidth, rect.w);
  const std::vector<Span> rows = Spans(kScreenHeight, rect.h);
  for (int ty = 0; ty < rect.h; ++ty) {
    auto* line = reinterpret_cast<uint32_t*>(target + static_cast<size_t>(rect.y + ty) * pitch);
    for (int tx = 0; tx < rect.w; ++tx) {
      uint32_t red = 0;
      uint32_t green = 0;
      uint32_t blue = 0;
      for (int y = rows[ty].first; y < rows[ty].last; ++y) {
        for (int x = columns[tx].first; x < columns[tx].last; ++x) {
          const uint32_t pixel = page[y * kScreenWidth + x];
          red += (pixel >> 16) & 0xFF;
          green += (pixel >> 8) & 0xFF;
          blue += pixel & 0xFF;
        }
      }
      const uint32_t count = static_cast<uint32_t>((rows[ty].last - rows[ty].first) *
                                                   (columns[tx].last - columns[tx].first));
      line[rect.x + tx] = (red / count) << 16 | (green / count) << 8 | (blue / count);
    }
  }
}

}  // namespace

int FirstWindowScale(int usableWidth, int usableHeight) {
  return std::max(1, std::min(usableWidth / kScreenWidth, usableHeight / kScreenHeight));
}

SDL_Rect LetterboxRect(int outputWidth, int outputHeight) {
  int width = kScreenWidth;
  int height = kScreenHeight;
  if (outputWidth >= kScreenWidth && outputHeight >= kScreenHeight) {
    const int scale = FirstWindowScale(outputWidth, outputHeight);
    width *= scale;
    height *= scale;
  } else if (outputWidth * kScreenHeight < outputHeight * kScreenWidth) {
    // Narrower than the page's 4:3: the width decides.
    width = std::max(outputWidth, 1);
    height = std::max(outputWidth * kScreenHeight / kScreenWidth, 1);
  } else {
    height = std::max(outputHeight, 1);
    width = std::max(outputHeight * kScreenWidth / kScreenHeight, 1);
  }
  return SDL_Rect{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

void ScalePage(const uint32_t* page, uint8_t* target, int pitch, SDL_Rect rect) {
  if (rect.w >= kScreenWidth) {
    Enlarge(page, target, pitch, rect);
  } else {
    Reduce(page, target, pitch, rect);
  }
}
