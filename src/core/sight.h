// What the character sees: sight radius, line of sight and the visible and seen cells.
#pragma once

// Rock, secret walls and closed doors.
bool BlocksSight(int x, int y);

// vision + visionMod, plus the radius of a light (category 8) in the light slot.
int SightRadius();

// True when no cell blocking sight lies on the integer line from the first cell to the second,
// the first cell tested and the last one not.
bool LineOfSight(int x1, int y1, int x2, int y2);

// Within the sight radius of the character and in its line of sight.
bool InSight(int x, int y);

// Marks the cells in sight as visible and seen; a dark level first forgets what was visible.
void UpdateVisibility();
