// The monster tables: kinds with names and outfits, monster armor, natural and missile weapons.
#include "monsters/catalogue.h"

#include <iterator>

namespace {

// Ids of the natural weapons, matching the rows of kNaturalWeapons below, so a kind naming one of
// them resolves through FindNaturalWeapon.
constexpr int kBite = 4050, kClaw = 4051, kFist = 4052, kSpore = 4053, kSting = 4055, kFlame = 4056,
              kMagic = 4057;
// Ids of the monster-only armors, matching the kMonsterArmors rows whose dropsAs is 0.
constexpr int kHide = 3008, kScales = 3009, kEnergy = 3010, kFur = 3011, kFeather = 3012,
              kRockArmor = 3013;
// A kind row with kAny draws its armor from all of 3001..3013 and its weapon from 4001..4049 in
// OutfitByKind. It may also get a shield.
constexpr int kAny = kRandomOutfit;

// Indexed by kind - 2001.
constexpr MonsterKind kMonsterKinds[] = {
    {"Dark Angel", nullptr, kAny, kAny, 1, true},
    {"Giant Bat", nullptr, kFur, kBite, 1, false},
    {"Giants Scorpion", nullptr, kScales, kSting, 1, false},
    {"Dragon", "Vurn the Dragon", kScales, kFlame, 1, true},
    {"Elf Warrior", nullptr, kAny, kAny, 1, false},
    {"Wisp", nullptr, kEnergy, kMagic, 6, true},
    {"Giant", nullptr, kAny, kAny, 1, false},
    {"Harpy", nullptr, kHide, kClaw, 1, false},
    {"Incubus", nullptr, kEnergy, kAny, 1, false},
    {"Jade Golem", nullptr, kRockArmor, kFist, 1, false},
    {"Kraken", nullptr, kHide, kClaw, 1, false},
    {"Lamia", nullptr, kFur, kBite, 1, false},
    {"Manticore", nullptr, kScales, kSting, 1, false},
    {"Naga", nullptr, kAny, kAny, 1, false},
    {"Ogre", nullptr, kAny, kAny, 1, false},
    {"Phantom Fungus", "Glim the Phantom Fungus", kFur, kSpore, 1, false},
    {"Quorn", nullptr, kFeather, kMagic, 4, true},
    {"Rock Golem", nullptr, kRockArmor, kFist, 1, false},
    {"Skeleton", nullptr, kAny, kAny, 1, false},
    {"Troll", "Thrug the Troll", kAny, kAny, 1, false},
    {"Uruk", nullptr, kAny, kAny, 1, false},
    {"Vampire", nullptr, kEnergy, kBite, 1, true},
    {"Wombat", "Dobb the Wombat", kFur, kClaw, 1, false},
    {"Xerth", nullptr, kAny, kAny, 1, false},
    {"Yeek", nullptr, kFur, kBite, 1, false},
    {"Zombie", nullptr, kAny, kAny, 1, true},
    {"Flame Angel", "K!th the Flame Angel", kEnergy, kAny, 1, true},
    {"WereBear", nullptr, kHide, kBite, 1, true},
    {"Giant Centipede", nullptr, kScales, kSting, 1, false},
    {"Demon Spawn", nullptr, kAny, kAny, 1, true},
    {"Elemental", nullptr, kEnergy, kMagic, 8, true},
    {"Flame Golem", nullptr, kRockArmor, kFlame, 10, true},
    {"Golem", nullptr, kAny, kAny, 1, false},
    {"Hobgoblin", nullptr, kAny, kAny, 1, false},
    {"Interloper", nullptr, kAny, kAny, 1, false},
    {"Roving Jelly", nullptr, kFur, kSpore, 4, false},
    {"Kobold", nullptr, kAny, kAny, 1, false},
    {"Lich", nullptr, kAny, kAny, 1, false},
    {"Mage", nullptr, kEnergy, kMagic, 10, true},
    {"Nazgul", nullptr, kAny, kAny, 1, true},
    {"Orc", nullptr, kAny, kAny, 1, false},
    {"Pulsing Eye", nullptr, kScales, kFlame, 6, false},
    {"Twin-Head", nullptr, kAny, kAny, 1, false},
    {"Rogue", nullptr, kAny, kAny, 1, false},
    {"Shurik", nullptr, kAny, kAny, 1, false},
    {"Giant Tarantula", nullptr, kHide, kSting, 1, false},
    {"Giant Beetle", nullptr, kScales, kBite, 1, false},
    {"Varghoul", nullptr, kAny, kAny, 1, true},
    {"Wraith", nullptr, kEnergy, kMagic, 10, true},
    {"Xorn", nullptr, kFeather, kAny, 1, false},
    {"Yekki", nullptr, kFur, kClaw, 1, false},
    {"Griffon", nullptr, kFeather, kBite, 1, false},
};
// FindMonsterKind indexes this array directly by kind - 2001, so it must hold exactly one row per
// code. Adding or removing a row without moving the bounds stops the build.
static_assert(std::size(kMonsterKinds) == kLastMonsterKind - kFirstMonsterKind + 1);

// Rows are id, name, ac, strength required, burden and the catalogue armor it drops as. For
// 3001..3007 MonsterArmor also copies strength and burden; for example, Chain Armor 3005 gives ac
// 6, strength 160 and burden 5. The others carry only ac and name.
constexpr MonsterArmorKind kMonsterArmors[] = {
    {3001, "Leather Armor", 2, 50, 1, 701}, {3002, "Cuirboli Armor", 3, 80, 2, 702},
    {3003, "Ring Armor", 4, 100, 3, 703},   {3004, "Brigantine Armor", 5, 140, 4, 704},
    {3005, "Chain Armor", 6, 160, 5, 705},  {3006, "Scale Armor", 7, 200, 6, 706},
    {3007, "Plate Armor", 8, 250, 7, 707},  {3008, "Hide Armor", 3, 0, 0, 0},
    {3009, "Scales Armor", 4, 0, 0, 0},     {3010, "Energy Armor", 9, 0, 0, 0},
    {3011, "Fur Armor", 1, 0, 0, 0},        {3012, "Feather Armor", 2, 0, 0, 0},
    {3013, "Rock Armor", 10, 0, 0, 0},
};

// The third field bounds the damage MonsterWeapon draws once, as RandomRange(1, bound). For
// example, Sting rolls 1..35. Fist's 0 makes the bound the owner's strength / 4.
constexpr NaturalWeaponKind kNaturalWeapons[] = {
    {4050, "Bite", 20},  {4051, "Claw", 10},  {4052, "Fist", 0},   {4053, "Spore", 5},
    {4055, "Sting", 35}, {4056, "Flame", 40}, {4057, "Magic", 50},
};

// Rows are weapon id, range and ammo id. For example, a monster wielding 4044 gets range 6 and a
// loot stack of ammo 72. These ids lie within 4001..4049, so the weapon also gets the words of
// catalogue kind id - 3400.
constexpr MissileWeaponKind kMissileWeapons[] = {
    {4042, 2, 73},  {4043, 4, 72}, {4044, 6, 72}, {4045, 8, 72},
    {4046, 10, 72}, {4047, 4, 71}, {4048, 6, 71}, {4049, 8, 71},
};

// Linear scan over any table whose rows have an id field. It returns the first matching row, or
// nullptr when none matches.
template <typename Row, size_t N>
const Row* FindById(const Row (&rows)[N], int id) {
  for (const Row& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

}  // namespace

// Range check first, then direct indexing; the static_assert above keeps every index inside the
// array.
const MonsterKind* FindMonsterKind(int kind) {
  if (kind < kFirstMonsterKind || kind > kLastMonsterKind) return nullptr;
  return &kMonsterKinds[kind - kFirstMonsterKind];
}

// Returns nullptr for ids not in the table, including kRandomOutfit.
const MonsterArmorKind* FindMonsterArmor(int id) { return FindById(kMonsterArmors, id); }

const NaturalWeaponKind* FindNaturalWeapon(int id) { return FindById(kNaturalWeapons, id); }

// A separate loop, because these rows are keyed by weaponId rather than id, which FindById needs.
// It returns nullptr for every weapon without a missile row.
const MissileWeaponKind* FindMissileWeapon(int id) {
  for (const MissileWeaponKind& row : kMissileWeapons) {
    if (row.weaponId == id) return &row;
  }
  return nullptr;
}
