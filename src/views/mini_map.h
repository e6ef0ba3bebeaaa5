// The explored-level map painter shared by the mini-map and the full map screen.
#pragma once

#include <cstdint>

// Paints cell (x, y) (both 0..80) as a square centred on (originX + scale x, originY + scale y)
// in the colour of what was seen there, then the character's green square on top.
void DrawMapCell(int scale, int x, int y, int originX, int originY, int half);
// A filled square of side 2 half + 1 centred on (cx, cy).
void DrawMapDot(int cx, int cy, uint32_t colour, int half);
// Paints every cell of the level with DrawMapCell's colours and the character's square last;
// the pixels are those of DrawMapCell over x 0..79 (outer) and y 0..79 (inner).
void DrawExploredMap(int scale, int originX, int originY, int half);
// The small map of the explored level at the foot of the play screen.
void DrawMiniMap();
