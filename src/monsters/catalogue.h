// The 52 monster kinds, the monsters' own armor and weapon kinds, and the missile weapons.
#pragma once

#include <cstdint>

constexpr int kFirstMonsterKind = 2001;
constexpr int kLastMonsterKind = 2052;
constexpr int kRandomOutfit = 0;  // armor or weapon drawn at random

struct MonsterKind {
  const char* name;
  const char* eggName;  // personal name while egg mode is on; nullptr for most kinds
  int armorId;          // 3001..3013, or kRandomOutfit
  int weaponId;         // 4001..4057, or kRandomOutfit
  int range;            // 1 = set by the weapon
  bool isMagic;
};

struct MonsterArmorKind {
  int id;
  const char* name;
  int ac;
  int strengthRequired;
  int burden;
  int dropsAs;  // catalogue armor id, 0 when it vanishes with its wearer
};

struct NaturalWeaponKind {
  int id;
  const char* name;
  int damageBound;  // damage is RandomRange(1, bound); 0 = the monster's strength / 4
};

struct MissileWeaponKind {
  int weaponId;
  int range;
  int ammoId;
};

// The kind's row, or nullptr for a code outside 2001..2052.
const MonsterKind* FindMonsterKind(int kind);
const MonsterArmorKind* FindMonsterArmor(int id);
const NaturalWeaponKind* FindNaturalWeapon(int id);
const MissileWeaponKind* FindMissileWeapon(int id);

constexpr int kFirstMonsterArmor = 3001;
constexpr int kLastMonsterArmor = 3013;
constexpr int kFirstMonsterWeapon = 4001;
constexpr int kLastCatalogueMonsterWeapon = 4049;  // 4001..4049 mirror weapon kinds 601..649
constexpr int kMonsterWeaponToCatalogue = 3400;    // monster weapon id - 3400 = catalogue id
