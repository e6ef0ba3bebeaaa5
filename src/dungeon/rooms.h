// The steps of the rooms-and-corridors generator.
#pragma once

// The given number of room attempts with their corridors; corridor marks end up as floor.
void DigRooms(int attempts);
// The corridor from the room at (rx, ry) of size s to the previous room's corner (px, py).
void DigCorridor(int rx, int ry, int s, int px, int py);

// True when every cell of x1..x2 by y1..y2 is rock; cells outside 0..79 never are.
bool IsSolidRock(int x1, int y1, int x2, int y2);
