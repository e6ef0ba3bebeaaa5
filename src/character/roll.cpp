// The draws of a new character and the weapon and armor its skills and strength earn.
#include <string>

#include "character/generation.h"
#include "character/statistic_tables.h"
#include "core/dice.h"
#include "core/records.h"

namespace {

// One row of a starting table: from this strength on, this kind (unless a later row applies).
struct StartingKind {
  int family;
  int threshold;
  int id;
  const char* previewName;
};

enum WeaponFamily {
  kMeleeFamily = 1,
  kSwordFamily,
  kAxeFamily,
  kSpearFamily,
  kMaceFamily,
  kFlailFamily
};

// The preview names are this screen's own; the catalogue spells some of them differently.
constexpr StartingKind kStartingWeapons[] = {
    {kMeleeFamily, 50, 604, "Dagger"},           {kMeleeFamily, 60, 605, "Longknife"},
    {kMeleeFamily, 65, 602, "War Club"},         {kSwordFamily, 50, 606, "Small Sword"},
    {kSwordFamily, 65, 607, "Short Sword"},      {kSwordFamily, 80, 608, "Rapier"},
    {kSwordFamily, 90, 610, "Scimitar"},         {kSwordFamily, 100, 609, "Broadsword"},
    {kAxeFamily, 50, 624, "Hand-axe"},           {kAxeFamily, 80, 625, "Battle Axe"},
    {kAxeFamily, 100, 626, "Gothic Battle Axe"}, {kSpearFamily, 50, 617, "Quarter-staff"},
    {kSpearFamily, 60, 618, "Long Staff"},       {kSpearFamily, 70, 620, "Light Spear"},
    {kSpearFamily, 80, 619, "Polearm"},          {kSpearFamily, 90, 621, "Heavy Spear"},
    {kSpearFamily, 100, 622, "Trident"},         {kMaceFamily, 50, 630, "Small Mace"},
    {kMaceFamily, 60, 631, "Battle Mace"},       {kMaceFamily, 70, 632, "Spiked Mace"},
    {kMaceFamily, 80, 633, "Double-ball Mace"},  {kMaceFamily, 100, 634, "War Hammer"},
    {kFlailFamily, 50, 639, "Bull Whip"},        {kFlailFamily, 60, 636, "Ball Flail"},
    {kFlailFamily, 80, 637, "Spiked Flail"},     {kFlailFamily, 90, 638, "Morning Star"},
};

constexpr StartingKind kStartingArmors[] = {
    {0, 50, 701, "Leather Armor"}, {0, 80, 702, "Cuirboli Armor"}, {0, 100, 703, "Ring Armor"}};

// The skill that decides each weapon family, in the order the families are compared.
constexpr Skill kFamilySkills[] = {kMeleeSkill, kSwordSkill, kAxeSkill,
                                   kSpearSkill, kMaceSkill,  kFlailSkill};

template <int N>
int PickByStrength(const StartingKind (&rows)[N], int family, std::string& text) {
  int id = 0;
  for (const StartingKind& row : rows) {
    if (row.family != family || hero.strength < row.threshold) continue;
    id = row.id;
    text = row.previewName;
  }
  return id;
}

}  // namespace

void RollCharacter() {
  hero.strength = RandomRange(50, 100);
  hero.endurance = RandomRange(50, 100);
  hero.dexterity = RandomRange(50, 100);
  hero.agility = RandomRange(50, 100);
  hero.intelligence = RandomRange(50, 100);
  hero.vision = RandomRange(1, 5);
  hero.recovery = RandomRange(1, 50);
  hero.maxHp = hero.endurance + hero.strength;
  hero.hp = hero.maxHp;
  hero.experience = RandomRange(1, 100) * 10;
  hero.totalExperience = hero.experience;
  // recoveryMod is not among the modifiers a new roll clears.
  hero.strengthMod = 0;
  hero.enduranceMod = 0;
  hero.dexterityMod = 0;
  hero.agilityMod = 0;
  hero.intelligenceMod = 0;
  hero.visionMod = 0;
  hero.coins = RandomRange(1, 100);
  hero.experience += hero.coins;
  hero.totalExperience += hero.coins;
  for (int skill = 0; skill < kSkillCount; ++skill) {
    hero.skills[skill] = RandomRange(1, hero.*kSkillInfo[skill].base) + 10;
  }
  for (int32_t& modifier : hero.skillMods) modifier = 0;
  hero.defenseMod = 0;
  hero.toHitMod = 0;
  hero.damageMod = 0;
  hero.armorMod = 0;
  hero.magicAttackMod = 0;
  hero.magicDefenseMod = 0;
  hero.dodging = 0;
}

int StartingWeaponKind(std::string& text) {
  int family = kMeleeFamily;
  int best = hero.skills[kMeleeSkill];
  for (int candidate = kSwordFamily; candidate <= kFlailFamily; ++candidate) {
    const int value = hero.skills[kFamilySkills[candidate - 1]];
    if (value > best) {
      best = value;
      family = candidate;
    }
  }
  return PickByStrength(kStartingWeapons, family, text);
}

int StartingArmorKind(std::string& text) { return PickByStrength(kStartingArmors, 0, text); }
