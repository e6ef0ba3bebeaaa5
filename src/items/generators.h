// Making items: a random item on a floor cell, a random id of a category, and the eleven
// per-category generators that fill an item record from its id.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "items/catalogue.h"

// A random item of a random category on Level cell (x, y), replacing what lay there.
void CreateFloorItem(int x, int y);
// A uniformly drawn id of the category's range; 0 for a code outside 1..11.
int RandomItemId(int category);
// Stores id and runs the generator of the category the caller has already set.
void FillItem(int id, Item& item);

void GenerateSupply(Item& item);
void GenerateNecklace(Item& item);
// Whether a new potion may come out cursed; the starting kit's never does, and draws no curse.
enum class PotionCurse { kMayBeCursed, kNeverCursed };
void GeneratePotion(Item& item, PotionCurse curse);
void GenerateRing(Item& item);
void GenerateWand(Item& item);
void GenerateWeapon(Item& item, bool cursed);
// The words and the name every weapon of the kind has, whoever carries it.
void FillWeaponKind(Item& weapon, const WeaponKind& kind);
void GenerateArmor(Item& item, bool cursed);
void GenerateLight(Item& item);
void GenerateAmmo(Item& item);
void GenerateShield(Item& item, bool cursed);
void GenerateScroll(Item& item);
