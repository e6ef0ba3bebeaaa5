// BMP reading shared by both backends; SDL decodes the file, no window needed.
#pragma once

#include <cstdint>
#include <vector>

bool LoadBitmapFile(const char* path, std::vector<uint32_t>& pixels, int& width, int& height);
