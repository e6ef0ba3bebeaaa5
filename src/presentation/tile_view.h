// The play screen: the tile view around the character, the mini-map and what lies underfoot.
#pragma once

#include "core/dice.h"
#include "core/records.h"

// Left column and top row of the level cells shown in the 40x21 view for a character at (x, y).
CellPos ViewOrigin(int x, int y);

// The item's kind: 901..906 for the crown and orbs, the id for ordinary items, else 0.
int ItemKindCode(const Item& item);

// Redraws the whole play screen on page 1 and shows it at once; afterwards pages are (0, 0).
void DrawView();
// Collects coins and treasures on the character's cell and reports what lies there. Returns
// the kind code of the floor item there, 0 when there is none.
int CheckUnderfoot();
// The chime of collected treasure (901..906) or coins (104, 105); nothing for other codes.
void PlayPickupSound(int code);
// The small map of the explored level at the foot of the play screen.
void DrawMiniMap();
