// BMP decoding without SDL, for the browser build: the same pixels the desktop's reader gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Decodes an uncompressed Windows bitmap (1, 4, 8, 24 or 32 bits a pixel) into 0x00RRGGBB pixels,
// row by row from the top. False, with nothing changed, for anything malformed or unsupported.
bool DecodeBitmap(const uint8_t* data, size_t size, std::vector<uint32_t>& pixels, int& width,
                  int& height);
