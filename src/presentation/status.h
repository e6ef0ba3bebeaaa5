// The frames, the three status rows at the foot of the play screen and the hit-point bars.
#pragma once

#include <cstdint>

// A double-line frame in text rows row .. row + height - 1, from column col, enclosing blanks.
// Leaves the colour set to (colour, black).
void DrawBox(uint32_t colour, int row, int col, int width, int height);
// Redraws text rows 57 to 59 (equipment, depth, name, hit points, experience, conditions) and
// then the message box.
void DrawStatusLine();
// A two-pixel bar from pixel x whose lower row is pixel row y, green, yellow or red by fraction.
void DrawHealthBar(int x, int y, float fraction);
