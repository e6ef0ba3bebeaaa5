// The six treasures of the quest: where each lies, its name, and what finding it gives.
#pragma once

#include <cstdint>

#include "core/records.h"

struct Treasure {
  int32_t code;                  // its category code on the floor, 901..906
  int depth;                     // the one depth where it is placed
  int32_t Character::*found;     // set once picked up; it is never placed again
  int32_t Character::*modifier;  // the combat modifier it raises for good
  const char* name;
};

constexpr int kTreasureBonus = 10;
constexpr int kTreasureExperience = 1000;

constexpr Treasure kTreasures[] = {
    {902, 1, &Character::foundRedOrb, &Character::toHitMod, "Red Orb"},
    {903, 5, &Character::foundBlueOrb, &Character::damageMod, "Blue Orb"},
    {904, 10, &Character::foundGreenOrb, &Character::defenseMod, "Green Orb"},
    {905, 15, &Character::foundYellowOrb, &Character::armorMod, "Yellow Orb"},
    {906, 20, &Character::foundWhiteOrb, &Character::magicDefenseMod, "White Orb"},
    {901, 25, &Character::foundCrown, &Character::magicAttackMod, "Crown of Ostrevin"},
};

// The way up from the first depth opens only to the one who found all six.
inline bool AllTreasuresFound() {
  for (const Treasure& treasure : kTreasures) {
    if (hero.*treasure.found != 1) return false;
  }
  return true;
}
