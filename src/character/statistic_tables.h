// The attributes and skills as the character screens list them: labels, fields and bases.
#pragma once

#include <cstdint>

#include "core/records.h"

// An attribute with the label the character sheet gives it and its modifier field.
struct AttributeInfo {
  const char* label;
  int32_t Character::*value;
  int32_t Character::*modifier;
};

constexpr AttributeInfo kAttributes[] = {
    {"Strength:", &Character::strength, &Character::strengthMod},
    {"Endurance:", &Character::endurance, &Character::enduranceMod},
    {"Dexterity:", &Character::dexterity, &Character::dexterityMod},
    {"Agility:", &Character::agility, &Character::agilityMod},
    {"Intelligence:", &Character::intelligence, &Character::intelligenceMod},
    {"Vision:", &Character::vision, &Character::visionMod},
    {"Recovery:", &Character::recovery, &Character::recoveryMod},
};
constexpr int kAttributeCount = 7;
static_assert(sizeof kAttributes / sizeof kAttributes[0] == kAttributeCount);

// A skill in record order: its label, the attribute it rests on (a new character's roll is
// bounded by it) and that attribute's short name on the improvement screen.
struct SkillInfo {
  const char* label;
  int32_t Character::*base;
  const char* baseName;
};

constexpr SkillInfo kSkillInfo[kSkillCount] = {
    {"Melee Combat:", &Character::agility, "agl"},
    {"Dodge:", &Character::agility, "agl"},
    {"Scan:", &Character::intelligence, "intl"},
    {"Sword:", &Character::dexterity, "dext"},
    {"Axe:", &Character::dexterity, "dext"},
    {"Spear:", &Character::dexterity, "dext"},
    {"Mace:", &Character::dexterity, "dext"},
    {"Flail:", &Character::dexterity, "dext"},
    {"Bow:", &Character::dexterity, "dext"},
    {"Crossbow:", &Character::dexterity, "dext"},
    {"Shield:", &Character::agility, "agl"},
    {"Combat Awareness:", &Character::intelligence, "intl"},
    {"Stealth:", &Character::agility, "agl"},
    {"Search:", &Character::intelligence, "intl"},
    {"Disarm Trap:", &Character::dexterity, "dext"},
    {"Picklock:", &Character::dexterity, "dext"},
    {"Read Ancient:", &Character::intelligence, "intl"},
    {"Evalulate Magic Item:", &Character::intelligence, "intl"},
    {"Use Magic Item:", &Character::intelligence, "intl"},
};
