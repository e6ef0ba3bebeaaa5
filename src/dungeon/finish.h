// The finishing pass of a new level: stairs, the character, darkness, doors, stocking, vaults.
#pragma once

#include "core/geometry.h"

// Stairs and character, the arrival noise, darkness, doors (when wanted), stocking and vaults.
void FinishLevel(bool doorsWanted);

// Draws cells in 2..78 until one is floor, and sets it to the tile.
CellPos PlaceOnFloor(int tile);

// Closed doors where a floor cell between two rock cells opens onto a full row of floor.
void PlaceDoors();
