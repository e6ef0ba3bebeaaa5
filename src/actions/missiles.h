// Distant attacks: the target cursor, firing the missile weapon and zapping wands.
#pragma once

#include "core/geometry.h"

// Lets the player pick a cell with the movement keys; x = -1 when cancelled with Esc.
CellPos TargetCursor();
void FireCommand();
void ZapWand();
