// Putting items on the floor: where a dropped item may land, and the drop itself.
#pragma once

#include <string>

#include "core/geometry.h"
#include "core/records.h"

// Whether (x, y) is floor or water with no item on it.
bool CanDropAt(int x, int y);
// (x, y) itself or its first droppable neighbour in direction order 1..8; false when none is.
bool DropSpot(int x, int y, CellPos& spot);
// Moves the item onto the floor at the drop spot of (x, y). Returns the refusal when there is
// nothing to drop or no place for it (a dying monster's items are then lost without a word),
// otherwise an empty text.
std::string DropItem(Item& item, int x, int y);
// The drop command on equipment slot 1..7: a worn ring or necklace takes its effect with it.
// Returns the refusal to show, as DropItem does.
std::string DropFromSlot(int number);
