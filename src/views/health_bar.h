// The small hit-point bars drawn over the character and the monsters.
#pragma once

// A two-pixel bar from pixel x whose lower row is pixel row y, green, yellow or red by fraction.
void DrawHealthBar(int x, int y, float fraction);
