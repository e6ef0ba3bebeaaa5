// The message log at the foot of the play screen, boxes and status lines.
#pragma once

#include <cstdint>
#include <string>

// Adds a line to the ten-line message log and shows it.
void ShowMessage(const std::string& text);

// A frame of double lines in text rows row .. row + height - 1; the colour stays set after.
void DrawBox(uint32_t colour, int row, int col, int width, int height);
