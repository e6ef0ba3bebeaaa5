// The checks a saved pair of records must pass before the game will load it: every code, flag,
// coordinate and count in its range, and nothing in the grids' unused row and column.
#include "saves/save_checks.h"

#include <cstring>

namespace {

// Flags are stored as 32-bit integers; only 0 and 1 are accepted.
bool IsFlag(int32_t value) { return value == 0 || value == 1; }
bool InGrid(int32_t value) { return value >= 0 && value <= 79; }
// Besides the grid's coordinates 0 to 79, a target coordinate may be -1.
bool IsTargetCoordinate(int32_t value) { return value == -1 || InGrid(value); }

bool IsTileCode(int32_t tile) {
  // The run from kRock to kOpenDoorEastWest, plus kWater on its own.
  return (tile >= kRock && tile <= kOpenDoorEastWest) || tile == kWater;
}

bool IsCarriedCategory(int32_t category) { return category >= kNoItem && category <= kScroll; }

bool IsFloorCategory(int32_t category) {
  // A floor cell takes any carried category, or one in the run from kCrownOnFloor to
  // kWhiteOrbOnFloor.
  return IsCarriedCategory(category) || (category >= kCrownOnFloor && category <= kWhiteOrbOnFloor);
}

// Only byte 20 is checked. A terminator there stops string reads inside the name, whatever the
// earlier bytes hold.
bool NameIsTerminated(const char* name) { return name[20] == '\0'; }

bool IsCarriedItem(const Item& item) {
  return IsCarriedCategory(item.category) && NameIsTerminated(item.name);
}

// Coordinate 80 on either axis is the unused row or column.
bool IsBorder(int x, int y) { return x == 80 || y == 80; }

bool GridCellIsValid(const Level& saved, int x, int y) {
  const int cell = Cell(x, y);
  const Item& item = saved.floorItems[cell];
  if (IsBorder(x, y)) {
    // Index 80 is never written by the game.
    const Item empty{};
    // Every field of a border cell must be zero. Its floor item is compared byte for byte with a
    // value-initialized Item.
    bool zero = saved.tiles[cell] == 0 && saved.visible[cell] == 0 && saved.seen[cell] == 0 &&
                saved.vault[cell] == 0 && saved.noise[cell] == 0.0 &&
                std::memcmp(&item, &empty, sizeof item) == 0;
    for (int word = 0; word < 5; ++word) zero = zero && saved.traps[cell][word] == 0;
    for (int word = 0; word < 2; ++word) zero = zero && saved.doorLocks[cell][word] == 0;
    return zero;
  }
  // Inner cells are checked by range only. Lock and trap words other than the named indices may
  // hold anything.
  return IsTileCode(saved.tiles[cell]) && IsFlag(saved.visible[cell]) && IsFlag(saved.seen[cell]) &&
         IsFlag(saved.vault[cell]) && IsFlag(saved.doorLocks[cell][kLocked]) &&
         IsFlag(saved.traps[cell][kTrapPicture]) && IsFlag(saved.traps[cell][kTrapPresent]) &&
         IsFlag(saved.traps[cell][kTrapFound]) && saved.noise[cell] >= 0.0 &&  // also refuses NaN
         IsFloorCategory(item.category) && NameIsTerminated(item.name);
}

bool MonsterIsValid(const Monster& monster) {
  // Kind 0 is an empty slot, and its other fields are not checked.
  if (monster.kind == 0) return true;
  if (monster.kind < 2001 || monster.kind > 2052) return false;
  if (!InGrid(monster.x) || !InGrid(monster.y)) return false;
  if (!IsTargetCoordinate(monster.targetX) || !IsTargetCoordinate(monster.targetY)) return false;
  if (monster.wanderDir < 0 || monster.wanderDir > 8) return false;
  for (int x = 0; x < kGridSize; ++x) {
    // One loop covers both the trail's unused row (y 80) and its unused column (x 80).
    if (monster.trail[Cell(x, 80)] != 0 || monster.trail[Cell(80, x)] != 0) return false;
  }
  return IsCarriedItem(monster.weapon) && IsCarriedItem(monster.offHand) &&
         IsCarriedItem(monster.armor) && IsCarriedItem(monster.loot);
}

bool LevelIsValid(const Level& saved) {
  if (saved.depth < 1 || saved.depth > kDepths) return false;
  if (saved.layout != 1 && saved.layout != 2) return false;
  if (!IsFlag(saved.dark) || !IsFlag(saved.tileStyle) || !IsFlag(saved.healthBars)) return false;
  if (!InGrid(saved.upStairsX) || !InGrid(saved.upStairsY)) return false;
  if (!InGrid(saved.downStairsX) || !InGrid(saved.downStairsY)) return false;
  // Every timer must be zero or more.
  for (int32_t times : saved.timesLeft) {
    if (times < 0) return false;
  }
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      if (!GridCellIsValid(saved, x, y)) return false;
    }
  }
  for (const Monster& monster : saved.monsters) {
    if (!MonsterIsValid(monster)) return false;
  }
  return true;
}

bool CharacterIsValid(const Character& saved) {
  if (!NameIsTerminated(saved.name)) return false;
  // The hero must stand one cell in from every edge of the 0 to 79 grid.
  if (saved.x < 1 || saved.x > 78 || saved.y < 1 || saved.y > 78) return false;
  const int32_t flags[] = {saved.foundCrown,    saved.foundRedOrb,    saved.foundBlueOrb,
                           saved.foundGreenOrb, saved.foundYellowOrb, saved.foundWhiteOrb,
                           saved.dodging,       saved.halfBurden};
  for (int32_t flag : flags) {
    if (!IsFlag(flag)) return false;
  }
  for (const Item& item : saved.pack) {
    if (!IsCarriedItem(item)) return false;
  }
  // Each worn slot must pass the same item check as the pack.
  const Item* worn[] = {&saved.light,     &saved.rightHand, &saved.leftHand, &saved.armor,
                        &saved.ringRight, &saved.ringLeft,  &saved.neck};
  for (const Item* item : worn) {
    if (!IsCarriedItem(*item)) return false;
  }
  return true;
}

}  // namespace

bool SavedRecordsAreValid(const Level& savedLevel, const Character& savedHero) {
  // The level is checked first. When it fails, && skips the character.
  return LevelIsValid(savedLevel) && CharacterIsValid(savedHero);
}

bool SavedCharacterIsValid(const Character& savedHero) { return CharacterIsValid(savedHero); }
