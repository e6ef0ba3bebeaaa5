// The game's state records: Item, Monster, Level and Character, whose bytes are the save files.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kGridSize = 81;  // grids are 81x81; the game only uses indices 0..79
constexpr int kGridCells = kGridSize * kGridSize;
constexpr int kLevelSize = 80;  // the level: cells 0..79 each way; index 80 is never written
constexpr int kLastCell = kLevelSize - 1;
constexpr int kMonsterSlots = 15;
constexpr int kPackSlots = 27;  // a..z, plus slot 26 which is never used
constexpr int kDepths = 25;

// Index of cell (x, y) in any grid: the x coordinate is outermost.
constexpr int Cell(int x, int y) { return x * kGridSize + y; }

// Whether (x, y) is a cell of the level, 0..79 each way.
constexpr bool InLevel(int x, int y) {
  return x >= 0 && x <= kLastCell && y >= 0 && y <= kLastCell;
}
// Whether (x, y) indexes the grids at all, 0..80 each way.
constexpr bool InGridBounds(int x, int y) {
  return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
}

enum TileKind : int32_t {
  kRock = 1,
  kSecretWall = 2,
  kFloor = 3,
  kUpStairs = 4,
  kDownStairs = 5,
  kDoorEastWest = 6,    // closed door in a wall running east-west
  kDoorNorthSouth = 7,  // closed door in a wall running north-south
  kOpenDoorNorthSouth = 8,
  kOpenDoorEastWest = 9,
  kWater = 11,
};

enum ItemCategory : int32_t {
  kNoItem = 0,
  kSupply = 1,
  kNecklace = 2,
  kPotion = 3,
  kRing = 4,
  kWand = 5,
  kWeapon = 6,
  kArmor = 7,
  kLight = 8,
  kAmmo = 9,
  kShield = 10,
  kScroll = 11,
  kCrownOnFloor = 901,  // 901..906: the crown and the five orbs, only ever on the floor
  kWhiteOrbOnFloor = 906,
};

// One object anywhere in the game. The ten words mean different things per category.
struct Item {
  int32_t category;
  char name[21];
  char namePadding[3];
  int32_t id;
  int32_t word[10];  // word[0] is the rules' "word 1"
};

// Trap of a cell: five words per cell.
enum TrapWord { kTrapPicture = 0, kTrapPresent, kTrapFound, kTrapDamage, kTrapDifficulty };
enum DoorLockWord { kLocked = 0, kLockDifficulty };

struct Monster {
  int32_t kind;  // 2001..2052; 0 = empty slot
  int32_t strength;
  int32_t endurance;
  int32_t dexterity;
  int32_t agility;
  int32_t intelligence;
  int32_t vision;
  int32_t recovery;
  int32_t maxHp;
  int32_t hp;
  int32_t experience;
  int32_t totalExperience;
  int32_t strengthMod;
  int32_t enduranceMod;
  int32_t dexterityMod;
  int32_t agilityMod;
  int32_t intelligenceMod;
  int32_t visionMod;
  int32_t recoveryMod;
  Item weapon;
  Item offHand;
  Item armor;
  int32_t defenseMod;
  int32_t toHitMod;
  int32_t magicToHitMod;
  int32_t magicDamageMod;
  int32_t range;
  int32_t reserved;
  int32_t scanned;
  int32_t scanDifficulty;
  int32_t aware;
  int32_t x;
  int32_t y;
  int32_t targetX;
  int32_t targetY;
  int32_t trail[kGridCells];
  int32_t wanderDir;
  Item loot;
  int32_t isMagic;
  int32_t fleeChance;
  int32_t regenChance;
};

// The doubles of the noise grid would otherwise round the record up to a multiple of 8.
#pragma pack(push, 4)
struct Level {
  int32_t tiles[kGridCells];
  int32_t traps[kGridCells][5];
  Item floorItems[kGridCells];
  int32_t visible[kGridCells];
  int32_t seen[kGridCells];
  int32_t doorLocks[kGridCells][2];
  int32_t vault[kGridCells];
  int32_t noisePadding;  // keeps the save layout: noise starts 4 bytes after vault ends
  double noise[kGridCells];
  Monster monsters[kMonsterSlots];  // slots 1..15 live at index 0..14
  int32_t dark;
  int32_t upStairsX;
  int32_t upStairsY;
  int32_t downStairsX;
  int32_t downStairsY;
  int32_t timesLeft[kDepths];  // element d-1: how often depth d was left
  int32_t layout;              // 1 caves, 2 rooms and corridors
  int32_t depth;
  int32_t tileStyle;
  int32_t healthBars;
};
#pragma pack(pop)

enum Skill {
  kMeleeSkill = 0,
  kDodgeSkill,
  kScanSkill,
  kSwordSkill,
  kAxeSkill,
  kSpearSkill,
  kMaceSkill,
  kFlailSkill,
  kBowSkill,
  kCrossbowSkill,
  kShieldSkill,
  kAwarenessSkill,
  kStealthSkill,
  kSearchSkill,
  kDisarmSkill,
  kPicklockSkill,
  kReadAncientSkill,
  kEvaluateSkill,
  kUseMagicSkill,
  kSkillCount
};

struct Character {
  char name[21];
  char namePadding[3];
  int32_t strength;
  int32_t endurance;
  int32_t dexterity;
  int32_t agility;
  int32_t intelligence;
  int32_t vision;
  int32_t recovery;
  int32_t maxHp;
  int32_t hp;
  int32_t experience;
  int32_t totalExperience;
  int32_t strengthMod;
  int32_t enduranceMod;
  int32_t dexterityMod;
  int32_t agilityMod;
  int32_t intelligenceMod;
  int32_t visionMod;
  int32_t recoveryMod;
  int32_t skills[kSkillCount];
  int32_t skillMods[kSkillCount];
  int32_t coins;
  int32_t x;
  int32_t y;
  Item light;
  int32_t foundCrown;
  int32_t foundRedOrb;
  int32_t foundBlueOrb;
  int32_t foundGreenOrb;
  int32_t foundYellowOrb;
  int32_t foundWhiteOrb;
  Item pack[kPackSlots];
  Item rightHand;
  Item leftHand;
  Item armor;
  Item ringRight;
  Item ringLeft;
  Item neck;
  int32_t defenseMod;
  int32_t toHitMod;
  int32_t damageMod;
  int32_t armorMod;
  int32_t magicAttackMod;
  int32_t magicDefenseMod;
  int32_t dodging;
  int32_t halfBurden;  // reserved, always 0 in play: halves the burden when set
};

// The save files are these bytes, so every size and offset is pinned.
static_assert(sizeof(Item) == 72);
static_assert(offsetof(Item, name) == 4 && offsetof(Item, id) == 28 && offsetof(Item, word) == 32);

static_assert(sizeof(Monster) == 26676);
static_assert(offsetof(Monster, strength) == 4 && offsetof(Monster, recovery) == 28);
static_assert(offsetof(Monster, maxHp) == 32 && offsetof(Monster, hp) == 36);
static_assert(offsetof(Monster, experience) == 40 && offsetof(Monster, totalExperience) == 44);
static_assert(offsetof(Monster, strengthMod) == 48 && offsetof(Monster, recoveryMod) == 72);
static_assert(offsetof(Monster, weapon) == 76 && offsetof(Monster, offHand) == 148);
static_assert(offsetof(Monster, armor) == 220 && offsetof(Monster, defenseMod) == 292);
static_assert(offsetof(Monster, toHitMod) == 296 && offsetof(Monster, magicToHitMod) == 300);
static_assert(offsetof(Monster, magicDamageMod) == 304 && offsetof(Monster, range) == 308);
static_assert(offsetof(Monster, reserved) == 312 && offsetof(Monster, scanned) == 316);
static_assert(offsetof(Monster, scanDifficulty) == 320 && offsetof(Monster, aware) == 324);
static_assert(offsetof(Monster, x) == 328 && offsetof(Monster, y) == 332);
static_assert(offsetof(Monster, targetX) == 336 && offsetof(Monster, targetY) == 340);
static_assert(offsetof(Monster, trail) == 344 && offsetof(Monster, wanderDir) == 26588);
static_assert(offsetof(Monster, loot) == 26592 && offsetof(Monster, isMagic) == 26664);
static_assert(offsetof(Monster, fleeChance) == 26668 && offsetof(Monster, regenChance) == 26672);

static_assert(sizeof(Level) == 1213844);
static_assert(offsetof(Level, traps) == 26244 && offsetof(Level, floorItems) == 157464);
static_assert(offsetof(Level, visible) == 629856 && offsetof(Level, seen) == 656100);
static_assert(offsetof(Level, doorLocks) == 682344 && offsetof(Level, vault) == 734832);
static_assert(offsetof(Level, noisePadding) == 761076 && offsetof(Level, noise) == 761080);
static_assert(offsetof(Level, monsters) == 813568 && offsetof(Level, dark) == 1213708);
static_assert(offsetof(Level, upStairsX) == 1213712 && offsetof(Level, upStairsY) == 1213716);
static_assert(offsetof(Level, downStairsX) == 1213720 && offsetof(Level, downStairsY) == 1213724);
static_assert(offsetof(Level, timesLeft) == 1213728 && offsetof(Level, layout) == 1213828);
static_assert(offsetof(Level, depth) == 1213832 && offsetof(Level, tileStyle) == 1213836);
static_assert(offsetof(Level, healthBars) == 1213840);

static_assert(sizeof(Character) == 2764);
static_assert(offsetof(Character, strength) == 24 && offsetof(Character, recovery) == 48);
static_assert(offsetof(Character, maxHp) == 52 && offsetof(Character, hp) == 56);
static_assert(offsetof(Character, experience) == 60 && offsetof(Character, totalExperience) == 64);
static_assert(offsetof(Character, strengthMod) == 68 && offsetof(Character, recoveryMod) == 92);
static_assert(offsetof(Character, skills) == 96 && offsetof(Character, skillMods) == 172);
static_assert(offsetof(Character, coins) == 248 && offsetof(Character, x) == 252);
static_assert(offsetof(Character, y) == 256 && offsetof(Character, light) == 260);
static_assert(offsetof(Character, foundCrown) == 332 && offsetof(Character, foundRedOrb) == 336);
static_assert(offsetof(Character, foundBlueOrb) == 340 &&
              offsetof(Character, foundGreenOrb) == 344);
static_assert(offsetof(Character, foundYellowOrb) == 348);
static_assert(offsetof(Character, foundWhiteOrb) == 352 && offsetof(Character, pack) == 356);
static_assert(offsetof(Character, rightHand) == 2300 && offsetof(Character, leftHand) == 2372);
static_assert(offsetof(Character, armor) == 2444 && offsetof(Character, ringRight) == 2516);
static_assert(offsetof(Character, ringLeft) == 2588 && offsetof(Character, neck) == 2660);
static_assert(offsetof(Character, defenseMod) == 2732 && offsetof(Character, toHitMod) == 2736);
static_assert(offsetof(Character, damageMod) == 2740 && offsetof(Character, armorMod) == 2744);
static_assert(offsetof(Character, magicAttackMod) == 2748);
static_assert(offsetof(Character, magicDefenseMod) == 2752 && offsetof(Character, dodging) == 2756);
static_assert(offsetof(Character, halfBurden) == 2760);

// The one instance of each record. Level is large: it lives in static storage, 8-aligned.
extern Level level;
extern Character hero;
