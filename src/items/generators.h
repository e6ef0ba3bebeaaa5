// Making items: a random item on a floor cell, a random id of a category, and the eleven
// per-category generators that fill an item record from its id.
#pragma once

#include <cstdint>

#include "core/records.h"

// A random item of a random category on Level cell (x, y), replacing what lay there.
void CreateFloorItem(int x, int y);
// A uniformly drawn id of the category's range; 0 for a code outside 1..11.
int RandomItemId(int category);
// Stores id and runs the generator of the category the caller has already set.
void FillItem(int id, Item& item);

void GenerateSupply(Item& item);
void GenerateNecklace(Item& item);
void GeneratePotion(Item& item, int noCurse);
void GenerateRing(Item& item);
void GenerateWand(Item& item);
void GenerateWeapon(Item& item, int cursed);
void GenerateArmor(Item& item, int cursed);
void GenerateLight(Item& item);
void GenerateAmmo(Item& item);
void GenerateShield(Item& item, int cursed);
void GenerateScroll(Item& item);
