// Level stocking: the monsters, the treasure of the depth, floor items, traps and vault items.
#pragma once

void StockMonsters();               // empties the 15 slots and fills each with a new monster
void PlaceTreasure();               // the orb or crown that belongs to this depth, while not found
void PlaceFloorItems();             // ten tries at a random item; also the cheat key "5"
void PlaceTraps();                  // the traps of this depth
void PlaceVaultItem(int x, int y);  // a random item on a vault cell
