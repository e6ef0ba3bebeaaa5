// The level generator: the reset, and the choice between caves and rooms for the current depth.
#pragma once

// Rock everywhere in 0..79, nothing seen, no doors, traps, vaults or floor items, and light.
void ResetLevel();

// Resets the level and builds one for the current depth: rooms on depth 1, caves on the last
// depth, otherwise caves one time in four. Sets `layout` to 1 for caves and 2 for rooms.
void GenerateLevel();

// The cave generator: a 9,000-step digging walk with round blobs and ponds, then the finish.
void GenerateCaves();
// The rooms-and-corridors generator: 5,000 room attempts joined by corridors, then the finish.
void GenerateRooms();
