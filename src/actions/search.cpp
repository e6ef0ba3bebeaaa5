// Searching for secret walls and traps, disarming a trap, scanning monsters.
#include "actions/search.h"

#include <algorithm>

#include "actions/loudness.h"
#include "audio/sound.h"
#include "core/dice.h"
#include "core/noise.h"
#include "core/random.h"
#include "core/records.h"
#include "core/sight.h"
#include "monsters/monster_slots.h"
#include "presentation/messages.h"
#include "shell/level_change.h"

namespace {

constexpr int kSecretWallLoudness = 8;
constexpr int kTrapLoudness = 4;

int SearchSkill() {
  return RoundHalfEven(hero.skills[kSearchSkill] / 10.0 + hero.skillMods[kSearchSkill] +
                       hero.intelligenceMod);
}

void SearchCell(int x, int y, int skill) {
  int32_t* trap = level.traps[Cell(x, y)];
  if (level.tiles[Cell(x, y)] == kSecretWall) {
    int32_t difficulty = 0;
    if (!SkillCheck(skill, difficulty)) return;
    level.tiles[Cell(x, y)] = kFloor;
    SpreadNoise(hero.x, hero.y, Loudness(kSecretWallLoudness));
    ShowMessage("You found a secret wall.");
    PlaySoundEffect(kScrapeSound);
  } else if (trap[kTrapPresent] == 1) {
    if (!SkillCheck(skill, trap[kTrapDifficulty])) return;
    trap[kTrapFound] = 1;
    ShowMessage("You found a trap.");
    SpreadNoise(hero.x, hero.y, Loudness(kTrapLoudness));
    PlaySoundEffect(kScrapeSound);
  }
}

}  // namespace

void Search() {
  PlaySoundEffect(kSearchSound);
  const int skill = SearchSkill();
  // Only the character's own cell and its neighbours can be searched, x outer and y inner.
  for (int x = std::max(hero.x - 1, 0); x <= std::min(hero.x + 1, 79); ++x) {
    for (int y = std::max(hero.y - 1, 0); y <= std::min(hero.y + 1, 79); ++y) {
      if (level.visible[Cell(x, y)] == 1) SearchCell(x, y, skill);
    }
  }
}

void DisarmTrap() {
  for (int direction = 1; direction <= 8; ++direction) {
    const CellPos cell = StepInDirection(direction, hero.x, hero.y);
    int32_t* trap = level.traps[Cell(cell.x, cell.y)];
    if (trap[kTrapPresent] != 1) continue;
    const int skill =
        RoundHalfEven(hero.skills[kDisarmSkill] / 10.0 + hero.skillMods[kDisarmSkill]);
    if (SkillCheck(skill, trap[kTrapDifficulty])) {
      ShowMessage("Disarmed trap.");
      PlaySoundEffect(kPicklockSound);
      hero.experience += trap[kTrapDifficulty];
      hero.totalExperience += trap[kTrapDifficulty];
      std::fill_n(trap, 5, 0);
      Redraw();
    } else {
      ShowMessage("Failed to disarm trap.");
    }
    return;
  }
  ShowMessage("No traps found.");
}

void ScanMonsters() {
  // The scan skill truncates its tenth instead of rounding it.
  const int skill =
      hero.skills[kScanSkill] / 10 + hero.skillMods[kScanSkill] + hero.intelligenceMod;
  for (int slot = 1; slot <= kMonsterSlots; ++slot) {
    Monster& monster = MonsterInSlot(slot);
    if (monster.kind <= 0) continue;
    if (!InSight(monster.x, monster.y)) {
      monster.scanned = 0;
      continue;
    }
    if (SkillCheck(skill, monster.scanDifficulty)) {
      monster.scanned = 1;
      ShowMessage("Successfully scanned " + MonsterName(slot) + ".");
    } else {
      ShowMessage("Failed to scan " + MonsterName(slot) + ".");
    }
  }
}
