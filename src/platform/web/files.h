// Reading whole files of the browser's in-memory file system.
#pragma once

#include <cstdint>
#include <vector>

// The file's bytes; empty when it is missing, unreadable or empty.
std::vector<uint8_t> ReadWholeFile(const char* path);
