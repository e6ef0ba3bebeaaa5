// The level generator: reset, caves, rooms and corridors, the finishing pass and the vaults.
#pragma once

// Rock everywhere in 0..79, nothing seen, no doors, traps, vaults or floor items, and light.
void ResetLevel();

// Resets the level and builds one for the current depth: rooms on depth 1, caves on depth 25,
// otherwise caves one time in four. Sets `layout` to 1 for caves and 2 for rooms.
void GenerateLevel();

// The cave generator: a 9,000-step digging walk with round blobs and ponds, then the finish.
void GenerateCaves();
// The rooms-and-corridors generator: 5,000 room attempts joined by corridors, then the finish.
void GenerateRooms();

// Stairs and character, the arrival noise, darkness, doors (when wanted), stocking and vaults.
void FinishLevel(bool doorsWanted);

// The steps the generators are made of.

// The cave walk of the given number of steps, starting at a random cell.
void DigCaveWalk(int steps);
// A round blob of floor, or of water one time in ten, centred on (cx, cy).
void DigBlob(int cx, int cy, int radius);

// The given number of room attempts with their corridors; corridor marks end up as floor.
void DigRooms(int attempts);
// The corridor from the room at (rx, ry) of size s to the previous room's corner (px, py).
void DigCorridor(int rx, int ry, int s, int px, int py);

// True when every cell of x1..x2 by y1..y2 is rock; cells outside 0..79 never are.
bool IsSolidRock(int x1, int y1, int x2, int y2);

// Draws cells in 2..78 until one is floor, and sets it to the tile.
struct StairCell {
  int x;
  int y;
};
StairCell PlaceOnFloor(int tile);

// Closed doors where a floor cell between two rock cells opens onto a full row of floor.
void PlaceDoors();

// A vault at every position of 2..77 where one still fits.
void DigVaults();
// One vault position: its size is drawn, and where it fits the room, item and tunnel are made.
void TryVault(int x, int y);
