// Writing 24-bit BMP files: bottom-up rows padded to 4 bytes, no timestamps, same bytes each run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art_source.h"

std::vector<uint8_t> EncodeBmp(const Image& image);
bool WriteBmp(const std::string& path, const Image& image);
