// The fifteen monster slots: finding, naming, clearing and emptying them.
#pragma once

#include <string>

#include "core/records.h"

// Slot n (1..15) of the level; callers keep n in range.
Monster& MonsterInSlot(int slot);

// The strength number that scales monsters with depth and with the crown.
int MonsterLevel();
// The kind's name (or its personal name in egg mode); empty for an empty slot.
std::string MonsterName(int slot);
void ClearMonster(int slot);
// Every trail cell of the monster within 0..79 becomes 0.
void ClearTrail(Monster& monster);
void ClearAllMonsters();
// The lowest occupied slot whose monster stands on (x, y); 0 when none does.
int MonsterAt(int x, int y);
bool IsFreeForMonster(int x, int y);
void ClearScannedFlags();
// The cheat: only the kinds become 0, the rest of each slot stays as it was.
void KillAllMonsters();
