// Attacking a monster: weapons, bare hands, shields, the roll, the kill and the drops.
#pragma once

#include "core/records.h"

enum AttackMode { kMelee = 0, kShot = 1 };

void AttackMonster(int slot, AttackMode mode);
// The rating of the skill a weapon code 1..8 trains, with its attribute's modifier; 0 for any
// other code.
int WeaponSkillRating(int code);
int WeaponToHit(const Item& weapon);
int WeaponDamage(const Item& weapon);
int MonsterDefense(int slot);
// A shield bashes; everything else hits. Only the message tells them apart.
enum class Blow { kHit, kBash };
// One roll of the character against the monster: the message, the damage and the experience.
bool HitRoll(int slot, int toHit, int damage, Blow blow);
void ShieldBash(int slot);
void KillMonster(int slot);
void DropMonsterItems(int slot);
