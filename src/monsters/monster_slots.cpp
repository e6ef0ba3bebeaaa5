// The monster slot operations: names, clearing, population, arrival and lookups by cell.
#include "monsters/monster_slots.h"

#include <algorithm>

#include "core/dice.h"
#include "core/modes.h"
#include "core/sight.h"
#include "items/catalogue.h"
#include "monsters/catalogue.h"

namespace {
// After the crown is found this replaces the depth-based part of MonsterLevel.
constexpr int kCrownMonsterLevel = 100;
}

// Slots are 1-based and the array is 0-based. clamp turns a stray 0 into slot 1 and 16 into slot
// 15 instead of reading outside the array.
Monster& MonsterInSlot(int slot) { return level.monsters[std::clamp(slot, 1, kMonsterSlots) - 1]; }

// For example, at depth 3 left twice before, the level is 4 * 3 + 2 = 14. With the crown it is 100
// + 2 = 102 at any depth.
int MonsterLevel() {
  const int timesLeft = TimesDepthLeft(level.depth);
  if (hero.foundCrown == 1) return timesLeft + kCrownMonsterLevel;
  return 4 * level.depth + timesLeft;
}

// An empty slot has kind 0, which is outside 2001..2052, so it gets the empty name.
std::string MonsterName(int slot) {
  const MonsterKind* kind = FindMonsterKind(MonsterInSlot(slot).kind);
  if (kind == nullptr) return "";
  if (EggMode() && kind->eggName != nullptr) return kind->eggName;
  return kind->name;
}

void ClearMonster(int slot) {
  Monster& monster = MonsterInSlot(slot);
  // recovery, recoveryMod, fleeChance and regenChance are left as they were.
  const int32_t recovery = monster.recovery;
  const int32_t recoveryMod = monster.recoveryMod;
  const int32_t fleeChance = monster.fleeChance;
  const int32_t regenChance = monster.regenChance;
  // Every other field is reset, and targetX and targetY become -1 rather than 0; the four saved
  // fields are then written back.
  ClearTrail(monster);
  Item* items[] = {&monster.weapon, &monster.offHand, &monster.armor, &monster.loot};
  for (Item* item : items) ClearItem(*item);
  monster.kind = 0;
  monster.strength = monster.endurance = monster.dexterity = monster.agility = 0;
  monster.intelligence = monster.vision = 0;
  monster.maxHp = monster.hp = monster.experience = monster.totalExperience = 0;
  monster.strengthMod = monster.enduranceMod = monster.dexterityMod = monster.agilityMod = 0;
  monster.intelligenceMod = monster.visionMod = 0;
  monster.defenseMod = monster.toHitMod = monster.magicToHitMod = monster.magicDamageMod = 0;
  monster.range = monster.reserved = monster.scanned = monster.scanDifficulty = 0;
  monster.aware = monster.x = monster.y = monster.wanderDir = monster.isMagic = 0;
  monster.targetX = monster.targetY = -1;
  monster.recovery = recovery;
  monster.recoveryMod = recoveryMod;
  monster.fleeChance = fleeChance;
  monster.regenChance = regenChance;
}

void ClearTrail(Monster& monster) {
  // Each x clears the kLevelSize cells starting at Cell(x, 0) with one fill.
  for (int x = 0; x < kLevelSize; ++x) std::fill_n(&monster.trail[Cell(x, 0)], kLevelSize, 0);
}

void ClearAllMonsters() {
  for (int slot = 1; slot <= kMonsterSlots; ++slot) ClearMonster(slot);
}

int MonsterAt(int x, int y) {
  for (int slot = 1; slot <= kMonsterSlots; ++slot) {
    const Monster& monster = MonsterInSlot(slot);
    // Requiring kind > 0 keeps cleared slots, which sit at (0, 0), from matching.
    if (monster.kind > 0 && monster.x == x && monster.y == y) return slot;
  }
  return 0;
}

bool IsFreeForMonster(int x, int y) {
  // Checks run from cheapest to costliest, and the first failing one decides.
  if (x == hero.x && y == hero.y) return false;
  if (MonsterAt(x, y) != 0) return false;
  if (!InLevel(x, y)) return false;
  return !BlocksSight(x, y);
}

void ClearScannedFlags() {
  for (Monster& monster : level.monsters) monster.scanned = 0;
}

void KillAllMonsters() {
  // Other code tells an empty slot by kind 0 alone, so this is enough to empty every slot.
  for (Monster& monster : level.monsters) monster.kind = 0;
}
