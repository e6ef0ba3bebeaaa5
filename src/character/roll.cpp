// The draws of a new character and the weapon and armor its skills and strength earn.
#include "character/roll.h"

#include "character/derived.h"
#include "character/statistic_tables.h"
#include "core/dice.h"
#include "core/records.h"

namespace {

// One row of a starting table: from this strength on, this kind (unless a later row applies).
struct StartingKind {
  int threshold;
  int id;
  const char* previewName;
};

// A starting weapon and the skill that must be the character's best for it.
struct StartingWeapon {
  Skill skill;
  StartingKind kind;
};

// The preview names are this screen's own; the catalogue spells some of them differently.
constexpr StartingWeapon kStartingWeapons[] = {
    {kMeleeSkill, {50, 604, "Dagger"}},           {kMeleeSkill, {60, 605, "Longknife"}},
    {kMeleeSkill, {65, 602, "War Club"}},         {kSwordSkill, {50, 606, "Small Sword"}},
    {kSwordSkill, {65, 607, "Short Sword"}},      {kSwordSkill, {80, 608, "Rapier"}},
    {kSwordSkill, {90, 610, "Scimitar"}},         {kSwordSkill, {100, 609, "Broadsword"}},
    {kAxeSkill, {50, 624, "Hand-axe"}},           {kAxeSkill, {80, 625, "Battle Axe"}},
    {kAxeSkill, {100, 626, "Gothic Battle Axe"}}, {kSpearSkill, {50, 617, "Quarter-staff"}},
    {kSpearSkill, {60, 618, "Long Staff"}},       {kSpearSkill, {70, 620, "Light Spear"}},
    {kSpearSkill, {80, 619, "Polearm"}},          {kSpearSkill, {90, 621, "Heavy Spear"}},
    {kSpearSkill, {100, 622, "Trident"}},         {kMaceSkill, {50, 630, "Small Mace"}},
    {kMaceSkill, {60, 631, "Battle Mace"}},       {kMaceSkill, {70, 632, "Spiked Mace"}},
    {kMaceSkill, {80, 633, "Double-ball Mace"}},  {kMaceSkill, {100, 634, "War Hammer"}},
    {kFlailSkill, {50, 639, "Bull Whip"}},        {kFlailSkill, {60, 636, "Ball Flail"}},
    {kFlailSkill, {80, 637, "Spiked Flail"}},     {kFlailSkill, {90, 638, "Morning Star"}},
};

constexpr StartingKind kStartingArmors[] = {
    {50, 701, "Leather Armor"}, {80, 702, "Cuirboli Armor"}, {100, 703, "Ring Armor"}};

// The skills that decide the starting weapon, in the order they are compared: a later one wins
// only when it is higher.
constexpr Skill kStartingWeaponSkills[] = {kMeleeSkill, kSwordSkill, kAxeSkill,
                                           kSpearSkill, kMaceSkill,  kFlailSkill};

// The last row the character is strong enough for; its id, and its name into text.
int PickByStrength(const StartingKind& row, int id, std::string& text) {
  if (hero.strength < row.threshold) return id;
  text = row.previewName;
  return row.id;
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
  GrantExperience(hero.coins);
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
  Skill best = kMeleeSkill;
  for (Skill candidate : kStartingWeaponSkills) {
    if (hero.skills[candidate] > hero.skills[best]) best = candidate;
  }
  int id = 0;
  for (const StartingWeapon& row : kStartingWeapons) {
    if (row.skill == best) id = PickByStrength(row.kind, id, text);
  }
  return id;
}

int StartingArmorKind(std::string& text) {
  int id = 0;
  for (const StartingKind& row : kStartingArmors) id = PickByStrength(row, id, text);
  return id;
}
