// Level stocking: not yet written; the monsters and items arrive with their own subsystems.
#include "dungeon/stocking.h"

void StockMonsters() {}
void PlaceTreasure() {}
void PlaceFloorItems() {}
void PlaceTraps() {}
void PlaceVaultItem(int, int) {}
