// Drawing on large pictures: enlarged pictures, pixel-font text, dithered gradients.
#include "canvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Interpolates blue, green and red separately by t and rounds each: t 0 gives a, t 1 gives b, and
// Mix(0, 0x808080, 0.5) is 0x404040. The top byte is dropped.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    double ca = (a >> shift) & 0xFF;
    double cb = (b >> shift) & 0xFF;
    auto c = static_cast<uint32_t>(std::lround(ca + (cb - ca) * t));
    out |= std::min<uint32_t>(c, 255) << shift;
  }
  return out;
}

// The 4x4 ordered-dither thresholds, 0 to 15.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Quietly drops anything off the canvas, which lets the drawing routines run past its edges.
void Put(Image& canvas, int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
  canvas.pixels[static_cast<size_t>(y) * canvas.width + x] = colour;
}

}  // namespace

Image BlankImage(int width, int height, uint32_t colour) {
  return Image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, colour)};
}

// column must leave 16 columns inside the sheet; nothing is clipped here.
Image CutTile(const Image& sheet, int column) {
  Image tile = BlankImage(kTileSize, kTileSize, kMaskColour);
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      tile.pixels[static_cast<size_t>(y) * kTileSize + x] =
          sheet.pixels[static_cast<size_t>(y) * sheet.width + column + x];
    }
  }
  return tile;
}

void FillRect(Image& canvas, int x, int y, int width, int height, uint32_t colour) {
  for (int j = y; j < y + height; ++j) {
    for (int i = x; i < x + width; ++i) Put(canvas, i, j, colour);
  }
}

// Each source pixel becomes a scale-by-scale block through FillRect, so clipping comes from Put.
void Blit(Image& canvas, const Image& source, int x, int y, int scale) {
  for (int j = 0; j < source.height; ++j) {
    for (int i = 0; i < source.width; ++i) {
      uint32_t colour = source.pixels[static_cast<size_t>(j) * source.width + i];
      if (colour != kMaskColour)
        FillRect(canvas, x + i * scale, y + j * scale, scale, scale, colour);
    }
  }
}

void DitherGradient(Image& canvas, int x, int y, int width, int height, uint32_t top,
                    uint32_t bottom, int steps) {
  for (int j = 0; j < height; ++j) {
    // position runs from 0 on the first row to steps on the last; for steps 6 and height 330, row
    // 100 gives about 1.82.
    double position = height > 1 ? static_cast<double>(j) / (height - 1) * steps : 0;
    for (int i = 0; i < width; ++i) {
      int step = static_cast<int>(position);
      double fraction = position - step;
      // The fraction sets how many of the 16 dither cells move up one step. For 1.82, 0.82*16 is
      // about 13.1, which beats thresholds 0 to 12, so 13 of 16 pixels take step 2. Cells follow
      // canvas coordinates so neighbouring areas line up.
      if (fraction * 16 > kBayer[(y + j) & 3][(x + i) & 3] + 0.5) ++step;
      Put(canvas, x + i, y + j, Mix(top, bottom, std::min(1.0, static_cast<double>(step) / steps)));
    }
  }
}

void Vignette(Image& canvas, double edge) {
  double cx = canvas.width / 2.0;
  double cy = canvas.height / 2.0;
  double reach = std::sqrt(cx * cx + cy * cy);
  for (int j = 0; j < canvas.height; ++j) {
    for (int i = 0; i < canvas.width; ++i) {
      // d is the distance from the centre, scaled so a corner is about 1.
      double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy) / reach;
      // The factor falls with d squared to about edge at the corners; with edge 0.05, halfway out
      // gives 1 - 0.95*0.25 = 0.7625.
      double factor = 1.0 - (1.0 - edge) * d * d;
      uint32_t& pixel = canvas.pixels[static_cast<size_t>(j) * canvas.width + i];
      pixel = Mix(0, pixel, factor);
    }
  }
}

void Glow(Image& canvas, int cx, int cy, int radius, uint32_t colour, double strength) {
  constexpr int kSteps = 6;
  // Only the square around the centre that lies inside the canvas is visited; its last row and
  // column stop one short of radius.
  for (int j = std::max(0, cy - radius); j < std::min(canvas.height, cy + radius); ++j) {
    for (int i = std::max(0, cx - radius); i < std::min(canvas.width, cx + radius); ++i) {
      double d = std::hypot(i - cx, j - cy) / radius;
      if (d >= 1) continue;
      // Strength falls with (1-d) squared and is counted in sixths. At the centre with strength
      // 0.45, t is 2.7, so 11 of 16 pixels blend 3/6 toward colour and the rest 2/6.
      double t = (1 - d) * (1 - d) * strength * kSteps;
      int step = static_cast<int>(t);
      if ((t - step) * 16 > kBayer[j & 3][i & 3] + 0.5) ++step;
      uint32_t& pixel = canvas.pixels[static_cast<size_t>(j) * canvas.width + i];
      pixel = Mix(pixel, colour, static_cast<double>(step) / kSteps);
    }
  }
}

void Rays(Image& canvas, int cx, int cy, int wedges, uint32_t colour, double strength) {
  constexpr double kPi = 3.14159265358979323846;
  for (int j = 0; j < canvas.height; ++j) {
    for (int i = 0; i < canvas.width; ++i) {
      // Adding pi moves the angle into 0 to 2 pi, which is cut into equal slices; only even slices
      // are tinted, so 28 wedges give 14 rays.
      double angle = std::atan2(j - cy, i - cx) + kPi;
      auto wedge = static_cast<int>(angle / (2 * kPi) * wedges);
      if (wedge % 2 != 0) continue;
      uint32_t& pixel = canvas.pixels[static_cast<size_t>(j) * canvas.width + i];
      pixel = Mix(pixel, colour, strength);
    }
  }
}

int TextWidth(const Font& font, const std::string& text, int scale) {
  if (text.empty()) return 0;
  // Each character advances width+1 scaled pixels, and the trailing gap is dropped; a 5-wide font
  // with 3 characters at scale 2 gives 3*6*2-2 = 34.
  return static_cast<int>(text.size()) * (font.width + 1) * scale - scale;
}

void DrawText(Image& canvas, const Font& font, const std::string& text, int x, int y, int scale,
              uint32_t top, uint32_t bottom) {
  for (char c : text) {
    // Lowercase letters are drawn with the uppercase glyph.
    auto glyph = font.glyphs.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (glyph != font.glyphs.end()) {
      for (int j = 0; j < font.height; ++j) {
        // Each font row gets a single colour on the way from top to bottom.
        uint32_t colour = Mix(top, bottom, font.height > 1 ? j / (font.height - 1.0) : 0);
        for (int i = 0; i < font.width; ++i) {
          // '.' marks an empty cell; any other character is filled.
          if (glyph->second[j][i] != '.') {
            FillRect(canvas, x + i * scale, y + j * scale, scale, scale, colour);
          }
        }
      }
    }
    // The pen advances even for a missing glyph, leaving a gap as wide as TextWidth counts.
    x += (font.width + 1) * scale;
  }
}

void DrawTitleText(Image& canvas, const Font& font, const std::string& text, int centreX, int y,
                   int scale, uint32_t top, uint32_t bottom, uint32_t rim) {
  int x = centreX - TextWidth(font, text, scale) / 2;
  // step is half the scale, at least 1; scale 7 gives 3, which puts the shadow 6 pixels down and
  // right.
  int step = std::max(1, scale / 2);
  DrawText(canvas, font, text, x + step * 2, y + step * 2, scale, 0x000000);
  // Nine rim copies, the centre one included, are drawn over the shadow, and the face drawn last
  // covers them.
  for (int dy = -step; dy <= step; dy += step) {
    for (int dx = -step; dx <= step; dx += step) {
      DrawText(canvas, font, text, x + dx, y + dy, scale, rim);
    }
  }
  DrawText(canvas, font, text, x, y, scale, top, bottom);
}
