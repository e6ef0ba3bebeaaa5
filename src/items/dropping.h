// Putting items on the floor: where a dropped item may land, and the drop itself.
#pragma once

#include "core/dice.h"
#include "core/records.h"

// Whether (x, y) is floor or water with no item on it.
int CanDropAt(int x, int y);
// (x, y) itself or its first droppable neighbour in direction order 1..8; false when none is.
bool DropSpot(int x, int y, CellPos& spot);
// Moves the item onto the floor at the drop spot of (x, y). With showMessages 0 (a dying
// monster's items) an item that finds no place is lost without a word.
void DropItem(Item& item, int x, int y, int showMessages);
// The drop command on equipment slot 1..7: a worn ring or necklace takes its effect with it.
void DropFromSlot(int number);
