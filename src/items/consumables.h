// Eating, drinking, quaffing and reading, every potion and scroll effect, and lifting curses.
#pragma once

#include "core/records.h"

// Quaffs a potion or eats or drinks a supply.
void ConsumeItem(Item& item);
// Reads an evaluated scroll.
void ReadScroll(Item& item);
// Removes the curse of one item; an uncursed item is left alone.
void LiftCurse(Item& item);
// Lifts the curse of every pack item and of everything worn except the light.
void LiftAllCurses();
// Moves the character to a random floor or water cell away from walls, vaults and monsters.
void TeleportCharacter();
