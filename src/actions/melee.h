// Attacking a monster: weapons, bare hands, shields, the roll, the kill and the drops.
#pragma once

#include "core/records.h"

enum AttackMode { kMelee = 0, kShot = 1 };

void AttackMonster(int slot, AttackMode mode);
int SkillRating(int code);
int WeaponToHit(const Item& weapon);
int WeaponDamage(const Item& weapon);
int MonsterDefense(int slot);
// One roll of the character against the monster: the message, the damage and the experience.
bool HitRoll(int slot, int toHit, int damage, int bash);
void ShieldBash(int slot);
void KillMonster(int slot);
void DropMonsterItems(int slot);
