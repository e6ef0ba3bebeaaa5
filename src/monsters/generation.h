// Making new monsters: a new level's fifteen, arrivals, and each one's attributes drawn against
// the character's, its outfit and its level bonus.
#pragma once

#include "core/records.h"

// Fills slots 1..15 with new monsters; every new level starts with fifteen.
void PopulateMonsters();
// After each step: maybe a new monster in the lowest empty slot.
void MonsterArrival();

// A new random monster in the (empty, cleared) slot 1..15.
void GenerateMonster(int slot);

// The outfitting steps, on items whose category and id are already set.
void MonsterArmor(Item& armor);
void MonsterWeapon(Item& weapon, const Monster& owner);
void MonsterShield(Item& shield);
void LootAndRange(Monster& monster);
