// The flight of a missile or bolt across the view, shown as a yellow dot cell by cell.
#pragma once

// The rules reach it through ShowMissileFlight.
void DrawMissileFlight(int x0, int y0, int x1, int y1);
