// Eating, drinking, quaffing and reading, every potion and scroll effect, and lifting curses.
#pragma once

#include <string>

#include "core/records.h"

// Quaffs a potion or eats or drinks a supply. Returns the line to show: what was consumed, or why
// nothing was; empty for anything else.
std::string ConsumeItem(Item& item);
// Reads an evaluated scroll. Returns the line to show: what was read, or why nothing was.
std::string ReadScroll(Item& item);
// Removes the curse of one item; an uncursed item is left alone.
void LiftCurse(Item& item);
// Lifts the curse of every pack item and of everything worn except the light.
void LiftAllCurses();
// Moves the character to a random floor or water cell away from walls, vaults and monsters.
void TeleportCharacter();
