// Drawing on large pictures: enlarged pictures, pixel-font text, dithered gradients.
#pragma once

#include <string>

#include "art_source.h"

Image BlankImage(int width, int height, uint32_t colour);
// The 16x16 picture whose left edge is at column of a sheet.
Image CutTile(const Image& sheet, int column);
void FillRect(Image& canvas, int x, int y, int width, int height, uint32_t colour);

// Copies source enlarged scale times with its top-left corner at (x, y); the mask colour is
// left out, and pixels outside the canvas are dropped.
void Blit(Image& canvas, const Image& source, int x, int y, int scale);

// Blends from top to bottom between two colours with a 4x4 ordered dither between the steps, so
// the gradient keeps a hand-made, banded look.
void DitherGradient(Image& canvas, int x, int y, int width, int height, uint32_t top,
                    uint32_t bottom, int steps);

// Multiplies every pixel of the area by a factor that falls from 1 at the centre to edge at the
// rim, darkening the corners like torchlight that does not reach them.
void Vignette(Image& canvas, double edge);

// Lightens the pixels within radius of (cx, cy) toward colour, strongest at the centre, in
// dithered steps.
void Glow(Image& canvas, int cx, int cy, int radius, uint32_t colour, double strength);

// Bright and dark wedges turning around (cx, cy), for a burst of light behind a picture.
void Rays(Image& canvas, int cx, int cy, int wedges, uint32_t colour, double strength);

int TextWidth(const Font& font, const std::string& text, int scale);
// Draws text in capitals; characters the font lacks are left as gaps. The colour of the font's
// rows runs from top to bottom.
void DrawText(Image& canvas, const Font& font, const std::string& text, int x, int y, int scale,
              uint32_t top, uint32_t bottom);
inline void DrawText(Image& canvas, const Font& font, const std::string& text, int x, int y,
                     int scale, uint32_t colour) {
  DrawText(canvas, font, text, x, y, scale, colour, colour);
}
// Text with a one-scaled-pixel dark rim and a drop shadow below right; its letters shade from
// top to bottom, row by row of the font, like metal lit from above.
void DrawTitleText(Image& canvas, const Font& font, const std::string& text, int centreX, int y,
                   int scale, uint32_t top, uint32_t bottom, uint32_t rim);
