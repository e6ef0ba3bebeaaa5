// A text summary of generated levels, for the level catalogue and its golden test.
#pragma once

#include <string>

// The current level as text: kind, stairs, character, darkness, a checksum of its grids, the
// doors, vaults, monsters, items and traps, and, when asked, the map one character per cell.
std::string DescribeLevel(bool withMap);
