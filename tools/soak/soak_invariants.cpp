// The rules a running game must never break, checked by the soak player after every key.
#include "soak_invariants.h"

#include "core/records.h"
#include "saves/save_load.h"

namespace {

bool CharacterMayStandOn(int tile) {
  return tile == kFloor || tile == kUpStairs || tile == kDownStairs ||
         tile == kOpenDoorNorthSouth || tile == kOpenDoorEastWest || tile == kWater;
}

std::string At(int x, int y) {
  std::string text = "(";
  text += std::to_string(x);
  text += ',';
  text += std::to_string(y);
  text += ')';
  return text;
}

}  // namespace

std::string BrokenInvariant() {
  // The same checks a saved game must pass: a running game must always be one it could save.
  if (!SavedRecordsAreValid(level, hero)) return "the records fail SavedRecordsAreValid";
  if (hero.x < 1 || hero.x > 78 || hero.y < 1 || hero.y > 78) {
    return "the character stands outside 1..78 at " + At(hero.x, hero.y);
  }
  const int tile = level.tiles[Cell(hero.x, hero.y)];
  if (!CharacterMayStandOn(tile)) {
    return "the character stands on tile " + std::to_string(tile) + " at " + At(hero.x, hero.y);
  }
  // The fifteen slots bound the number of monsters; what can go wrong is where they stand.
  for (int slot = 0; slot < kMonsterSlots; ++slot) {
    const Monster& monster = level.monsters[slot];
    if (monster.kind <= 0) continue;
    if (monster.x == hero.x && monster.y == hero.y) {
      return "monster slot " + std::to_string(slot + 1) + " stands on the character at " +
             At(hero.x, hero.y);
    }
    for (int other = slot + 1; other < kMonsterSlots; ++other) {
      const Monster& second = level.monsters[other];
      if (second.kind > 0 && second.x == monster.x && second.y == monster.y) {
        return "monster slots " + std::to_string(slot + 1) + " and " + std::to_string(other + 1) +
               " share " + At(monster.x, monster.y);
      }
    }
  }
  return "";
}
