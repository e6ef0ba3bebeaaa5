// The item catalogue: the meaning of each attribute word, every kind's name and numbers, and the
// record operations (clear, swap, name, level, evaluated, colour) that every item rule uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records.h"

// Indices into Item::word, per category. Index 0 is the first attribute word.
// Supply.
constexpr int kSupplyAmount = 0;
constexpr int kSupplyKnown = 1;  // 0 marks the description with "* "
constexpr int kSupplyHealth = 2;
constexpr int kSupplyBurden = 3;
// Necklace and ring share one layout.
constexpr int kJewelEvaluated = 0;
constexpr int kJewelCursed = 1;
constexpr int kJewelMagicMod = 2;
constexpr int kJewelEffect = 3;
constexpr int kJewelReward = 4;  // experience for the first evaluation, then 0
constexpr int kJewelLevel = 5;
constexpr int kJewelMagic = 6;
constexpr int kJewelBurden = 7;
// Potion.
constexpr int kPotionEvaluated = 0;
constexpr int kPotionCursed = 1;
constexpr int kPotionEffect = 2;
constexpr int kPotionMagnitude = 3;
constexpr int kPotionLevel = 4;
constexpr int kPotionBurden = 5;
// Wand.
constexpr int kWandEvaluated = 0;
constexpr int kWandCharges = 1;
constexpr int kWandDamage = 2;
constexpr int kWandLevel = 3;
constexpr int kWandBurden = 4;
// Weapon.
constexpr int kWeaponEvaluated = 0;
constexpr int kWeaponHands = 1;
constexpr int kWeaponStrength = 2;  // strength required
constexpr int kWeaponToHitMod = 3;
constexpr int kWeaponDamage = 4;
constexpr int kWeaponDamageMod = 5;
constexpr int kWeaponCursed = 6;
constexpr int kWeaponLevel = 7;
constexpr int kWeaponSkill = 8;  // the weapon code 1..8 of its skill (kWeaponCodeSkills)
constexpr int kWeaponBurden = 9;
// Armor; a shield has the same layout with the two defence words exchanged.
constexpr int kArmorEvaluated = 0;
constexpr int kArmorAc = 1;
constexpr int kArmorDefenseMod = 2;
constexpr int kArmorDefenseMagic = 3;
constexpr int kArmorMagicMod = 4;
constexpr int kArmorStrength = 5;
constexpr int kArmorCursed = 6;
constexpr int kArmorLevel = 7;
constexpr int kArmorBurden = 8;
constexpr int kShieldDefenseMagic = 2;
constexpr int kShieldDefenseMod = 3;
// Light.
constexpr int kLightTurns = 0;
constexpr int kLightRadius = 1;
constexpr int kLightBurden = 2;
// Ammunition.
constexpr int kAmmoCount = 0;
constexpr int kAmmoBurden = 1;
// Scroll: its level comes first, unlike every other category.
constexpr int kScrollLevel = 0;
constexpr int kScrollEvaluated = 1;
constexpr int kScrollPower = 2;
constexpr int kScrollBurden = 3;

constexpr int kNameLength = 20;  // characters of a name; the 21st byte is the terminator
constexpr int kCategoryCount = 11;

// The id range and the display colour of each category, indexed by category code.
struct CategoryInfo {
  int32_t lowId;
  int32_t highId;
  uint32_t colour;
};
constexpr CategoryInfo kCategories[kCategoryCount + 1] = {
    {0, 0, 0xFFFFFF},     {101, 105, 0xFA8072}, {201, 208, 0x00C78C}, {301, 308, 0xE3701A},
    {401, 408, 0x00CED1}, {501, 501, 0xC0C0C0}, {601, 649, 0xFFD700}, {701, 707, 0x00C957},
    {51, 52, 0xFFFF00},   {71, 73, 0xFF0000},   {801, 807, 0x20B2AA}, {1001, 1022, 0xD2B48C},
};

// Supplies 101..105. Coins have no health; their amount is coinFactor x RandomRange(1, depth).
struct SupplyKind {
  const char* name;
  int32_t health;
  int32_t burden;
  int32_t coinFactor;  // 0 for food and drink
};
constexpr SupplyKind kSupplyKinds[] = {
    {"Hunk of meat", 25, 0, 0}, {"Bottle of ale", 10, 2, 0}, {"Bread", 5, 0, 0},
    {"Some coins", 0, 0, 2},    {"Bag of coins", 0, 0, 5},
};

// Necklaces 201..208 and rings 401..408: the name and the bound of the reward draw.
struct JewelKind {
  const char* name;
  int32_t rewardBound;
};
constexpr JewelKind kNecklaceKinds[] = {
    {"Ruby Necklace", 50},   {"Diamond Necklace", 200}, {"Emerald Necklace", 30},
    {"Topaz Necklace", 20},  {"Silver Necklace", 50},   {"Gold Necklace", 100},
    {"Bronze Necklace", 10}, {"Copper Necklace", 5},
};
constexpr JewelKind kRingKinds[] = {
    {"Ruby Ring", 60},   {"Diamond Ring", 150}, {"Emerald Ring", 30}, {"Topaz Ring", 20},
    {"Silver Ring", 50}, {"Gold Ring", 100},    {"Bronze Ring", 10},  {"Copper Ring", 5},
};

// Potions 301..308: the colour is all the id decides.
constexpr const char* kPotionNames[] = {
    "Red Potion",     "Yellow Potion", "Green Potion", "Blue Potion",
    "Magenta Potion", "Cyan Potion",   "White Potion", "Black Potion",
};

// A weapon's skill word holds a code 1..8; the skill each code trains, in code order.
constexpr Skill kWeaponCodeSkills[] = {kMeleeSkill, kSwordSkill, kAxeSkill, kSpearSkill,
                                       kMaceSkill,  kFlailSkill, kBowSkill, kCrossbowSkill};
constexpr int kWeaponCodes = 8;

// The code a weapon of the skill carries, 0 for a skill no weapon trains.
constexpr int WeaponCode(Skill skill) {
  for (int code = 1; code <= kWeaponCodes; ++code) {
    if (kWeaponCodeSkills[code - 1] == skill) return code;
  }
  return 0;
}

// Weapons 601..649 (monsters carry the same kinds as 4001..4049).
struct WeaponKind {
  const char* name;
  int32_t hands;
  int32_t damage;
  int32_t strengthRequired;
  Skill skill;
  int32_t burden;
};
constexpr WeaponKind kWeaponKinds[] = {
    {"Club", 1, 4, 50, kMeleeSkill, 1},
    {"War Club", 1, 8, 65, kMeleeSkill, 1},
    {"Cudgel", 1, 5, 55, kMeleeSkill, 1},
    {"Dagger", 1, 4, 50, kMeleeSkill, 1},
    {"Long Knife", 1, 6, 60, kMeleeSkill, 1},
    {"Smal Sword", 1, 4, 50, kSwordSkill, 2},
    {"Short Sword", 1, 6, 65, kSwordSkill, 2},
    {"Rapier", 1, 9, 80, kSwordSkill, 3},
    {"Broadsword", 1, 10, 100, kSwordSkill, 4},
    {"Scimitar", 1, 10, 90, kSwordSkill, 3},
    {"Katana", 2, 12, 120, kSwordSkill, 4},
    {"Longsword", 2, 14, 140, kSwordSkill, 4},
    {"Claymore", 2, 16, 160, kSwordSkill, 5},
    {"Greatsword", 2, 18, 180, kSwordSkill, 5},
    {"Odinsword", 2, 20, 190, kSwordSkill, 6},
    {"Hellguard", 2, 30, 200, kSwordSkill, 6},
    {"Quarter-staff", 1, 4, 50, kSpearSkill, 1},
    {"Long Staff", 2, 6, 60, kSpearSkill, 2},
    {"Polearm", 2, 8, 80, kSpearSkill, 2},
    {"Light Spear", 2, 7, 70, kSpearSkill, 2},
    {"Heavy Spear", 2, 9, 90, kSpearSkill, 2},
    {"Trident", 2, 10, 100, kSpearSkill, 3},
    {"Glaive", 2, 12, 110, kSpearSkill, 3},
    {"Hand Axe", 1, 6, 50, kAxeSkill, 1},
    {"Battle Axe", 1, 9, 80, kAxeSkill, 2},
    {"Gothic Battle Axe", 2, 10, 100, kAxeSkill, 3},
    {"War Axe", 2, 12, 110, kAxeSkill, 3},
    {"Halberd", 2, 14, 120, kAxeSkill, 3},
    {"Poleaxe", 2, 16, 140, kAxeSkill, 3},
    {"Small Mace", 1, 5, 50, kMaceSkill, 2},
    {"Battle Mace", 1, 7, 60, kMaceSkill, 2},
    {"Spiked Mace", 1, 9, 70, kMaceSkill, 3},
    {"Double-ball Mace", 1, 10, 80, kMaceSkill, 4},
    {"War Hammer", 1, 12, 100, kMaceSkill, 2},
    {"Maul", 2, 14, 140, kMaceSkill, 1},
    {"Ball Flail", 1, 6, 60, kFlailSkill, 3},
    {"Spiked Flail", 1, 10, 80, kFlailSkill, 4},
    {"Morningstar", 1, 12, 90, kFlailSkill, 4},
    {"Bull Whip", 1, 4, 50, kFlailSkill, 1},
    {"Battle Flail", 2, 14, 120, kFlailSkill, 4},
    {"Bishop Flail", 2, 16, 140, kFlailSkill, 5},
    {"Sling", 2, 4, 50, kBowSkill, 1},
    {"Short Bow", 2, 8, 80, kBowSkill, 1},
    {"Long Bow", 2, 10, 120, kBowSkill, 2},
    {"Bone Bow", 2, 12, 70, kBowSkill, 3},
    {"Adamine Bow", 2, 14, 140, kBowSkill, 4},
    {"Light Crossbow", 2, 11, 100, kCrossbowSkill, 2},
    {"Heavy Crossbow", 2, 14, 160, kCrossbowSkill, 4},
    {"Barrel Crossbow", 2, 16, 180, kCrossbowSkill, 6},
};
constexpr int kFirstWeaponId = 601;
constexpr int kLastWeaponId = 649;

// Armor 701..707 and shields 801..807 of the same material share their numbers. The burden
// is the armor class minus 1. The leather armor's stored name really does start with a blank.
struct ArmorKind {
  const char* armorName;
  const char* shieldName;
  int32_t ac;
  int32_t strengthRequired;
};
constexpr ArmorKind kArmorKinds[] = {
    {" Leather Armor", "Leather shld", 2, 50}, {"Cuirboli Armor", "Cuirboli shld", 3, 80},
    {"Ring Armor", "Ring shld", 4, 100},       {"Brigantine Armor", "Brigantine shld", 5, 140},
    {"Chain Armor", "Chain shld", 6, 160},     {"Scale Armor", "Scale shld", 7, 200},
    {"Plate Armor", "Plate shld", 8, 250},
};

// Lights 51 and 52: turns are turnsFactor x RandomRange(100, 500).
struct LightKind {
  const char* name;
  int32_t turnsFactor;
  int32_t radius;
  int32_t burden;
};
constexpr LightKind kLightKinds[] = {{"Lantern", 10, 2, 2}, {"Torch", 5, 1, 1}};

// Ammunition 71..73.
constexpr int kBoltsId = 71;
constexpr int kArrowsId = 72;
constexpr int kPebblesId = 73;
constexpr const char* kAmmoNames[] = {"Bolts", "Arrows", "Pebbles"};

// Scrolls 1001..1022, all stored as "Scroll"; the kind name shows once evaluated.
constexpr int kScrollOfHealing = 1001;
constexpr int kScrollOfMelee = 1002;  // 1002..1020 raise the skills in record order
constexpr int kScrollOfUseMagic = 1020;
constexpr int kScrollOfLiftCurse = 1021;
constexpr int kScrollOfTeleport = 1022;
constexpr const char* kScrollKindNames[] = {
    "Scroll of Healing",
    "Scroll of Melee",
    "Scroll of Dodge",
    "Scroll of Scan",
    "Scroll of Sword",
    "Scroll of Axe",
    "Scroll of Spear",
    "Scroll of Mace",
    "Scroll of Flail",
    "Scroll of Bow",
    "Scroll of Crossbow",
    "Scroll of Shield",
    "Scroll of Combat Aware",
    "Scroll of Improve Stealth",
    "Scroll of Improve Search",
    "Scroll of Improve Disarm",
    "Scroll of Improve Picklock",
    "Scroll of Improve Read Ancient",
    "Scroll of Improve Eval",
    "Scroll of Improve Use Magic",
    "Scroll of Lift Curse",
    "Scroll of Teleport",
};

// Names of the MagicEffect codes 1..31 of rings and necklaces.
constexpr int kMagicEffectCount = 31;
constexpr const char* kMagicEffectNames[kMagicEffectCount] = {
    "Str",       "End",          "Dex",    "Agl",       "Int",     "Vision",  "Melee",
    "Dodge",     "Scan",         "Sword",  "Axe",       "Spear",   "Mace",    "Flail",
    "Bow",       "CBow",         "Shield", "Cbt Aware", "Stealth", "Search",  "Disarm Trap",
    "Picklock",  "Rd Ancient",   "Eval",   "Use Magic", "Armor",   "Defense", "To-Hit",
    "Magic Def", "Magic Attack", "Damage",
};

// PotionEffect codes 1..7: the helping name and the cursed one.
constexpr int kPotionEffectCount = 7;
constexpr int kPotionHealth = 7;
struct PotionEffectNames {
  const char* helping;
  const char* cursed;
};
constexpr PotionEffectNames kPotionEffectNames[kPotionEffectCount] = {
    {"Improve Str", "Decrease Str"},
    {"Improve End", "Decrease End"},
    {"Improve Dex", "Decrease Dex"},
    {"Improve Agl", "Decrease Agl"},
    {"Improve Int", "Decrease Int"},
    {"Improve Vis", "Decrease Vis"},
    {"Health", "Damage"},
};

constexpr const char* kWeaponSkillNames[] = {"Melee", "Sword", "Axe", "Spear",
                                             "Mace",  "Flail", "Bow", "Crossbow"};

// The entry of a kind table for an id, or nullptr when the id is not one of the table's kinds.
// Every id comes from a record, so every lookup goes through here and never leaves the table.
template <typename T, int N>
constexpr const T* KindEntry(const T (&table)[N], int id, int firstId) {
  const int index = id - firstId;
  if (index < 0 || index >= N) return nullptr;
  return &table[index];
}

const SupplyKind* SupplyKindOf(int id);
const JewelKind* NecklaceKindOf(int id);
const JewelKind* RingKindOf(int id);
const char* PotionNameOf(int id);  // nullptr outside 301..308
const WeaponKind* WeaponKindOf(int id);
const ArmorKind* ArmorKindOf(int id);   // armor ids 701..707
const ArmorKind* ShieldKindOf(int id);  // shield ids 801..807
const LightKind* LightKindOf(int id);
const char* AmmoNameOf(int id);  // nullptr outside 71..73
// The ammunition a missile weapon shoots (71..73), or 0 for any other weapon id.
int AmmoIdFor(int weaponId);

// Stores text as the item's name, cut to 20 characters, the rest of the 21 bytes zeroed.
void SetItemName(Item& item, const std::string& text);
// A fixed text field as it is shown: leading and trailing blanks removed, never read past size.
std::string TrimmedText(const char* text, size_t size);
// The name as it is shown: leading and trailing blanks removed. Never reads past byte 21.
std::string ItemName(const Item& item);

void ClearItem(Item& item);
void SwapItems(Item& a, Item& b);
// The item's kind: 901..906 for the crown and orbs, the id for ordinary items, else 0.
int ItemKindCode(const Item& item);
int ItemLevel(const Item& item);
int IsEvaluated(const Item& item);
// Whether the category has an evaluated word at all (supplies, lights and ammunition do not).
bool HasEvaluatedWord(const Item& item);
// Sets the category's evaluated word to 1; an item without one is left as it is.
void SetEvaluatedWord(Item& item);
uint32_t CategoryColour(const Item& item);
