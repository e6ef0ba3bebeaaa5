// Making a new monster: attributes drawn against the character's, outfit, level bonus.
#pragma once

#include "core/records.h"

// A new random monster in the (empty, cleared) slot 1..15.
void GenerateMonster(int slot);

// The outfitting steps, on items whose category and id are already set.
void MonsterArmor(Item& armor);
void MonsterWeapon(Item& weapon, const Monster& owner);
void MonsterShield(Item& shield);
void LootAndRange(Monster& monster);
