// The 8x8 code page 437 font, generated at build time from assets/font/font.txt.
#pragma once

#include <cstdint>

// Eight rows per character code, top row first; bit 7 is the leftmost pixel of a row.
// Codes the font does not draw are blank.
extern const uint8_t kFontGlyphs[256][8];
