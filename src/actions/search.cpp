// Searching for secret walls and traps, disarming a trap, scanning monsters.
#include "actions/search.h"

#include <algorithm>

#include "actions/loudness.h"
#include "audio/sound.h"
#include "character/derived.h"
#include "core/dice.h"
#include "core/geometry.h"
#include "core/hooks.h"
#include "core/noise.h"
#include "core/random.h"
#include "core/records.h"
#include "core/sight.h"
#include "monsters/monster_slots.h"
#include "presentation/messages.h"

namespace {

// Base loudness for finding a secret wall and for finding a trap. The noise spreads from the
// character, not from the cell that was found.
constexpr int kSecretWallLoudness = 8;
constexpr int kTrapLoudness = 4;

// A secret wall is tested before any trap on the same cell. A trap counts only when its present
// flag is exactly 1. A failed check changes nothing.
void SearchCell(int x, int y, int skill) {
  int32_t* trap = level.traps[Cell(x, y)];
  if (level.tiles[Cell(x, y)] == kSecretWall) {
    int32_t difficulty = 0;
    if (!SkillCheck(skill, difficulty)) return;
    // The wall turns into plain floor for good, so a later search finds nothing there.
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
  const int skill = SkillRating(kSearchSkill, hero.intelligenceMod);
  // Only the character's own cell and its neighbours can be searched, x outer and y inner.
  for (int x = std::max(hero.x - 1, 0); x <= std::min(hero.x + 1, kLastCell); ++x) {
    for (int y = std::max(hero.y - 1, 0); y <= std::min(hero.y + 1, kLastCell); ++y) {
      if (level.visible[Cell(x, y)] == 1) SearchCell(x, y, skill);
    }
  }
}

void DisarmTrap() {
  // Directions 1 to 8 are tried in order, and only the first neighbour whose trap is present gets
  // an attempt. One attempt ends the command, whether it wins or fails.
  for (int direction = 1; direction <= 8; ++direction) {
    const CellPos cell = StepInDirection(direction, hero.x, hero.y);
    int32_t* trap = level.traps[Cell(cell.x, cell.y)];
    if (trap[kTrapPresent] != 1) continue;
    // Disarming rests on no attribute's modifier.
    const int skill = SkillRating(kDisarmSkill, 0);
    if (SkillCheck(skill, trap[kTrapDifficulty])) {
      ShowMessage("Disarmed trap.");
      PlaySoundEffect(kPicklockSound);
      // The experience gained equals the trap's difficulty. It is read before the record is wiped
      // on the next line.
      GrantExperience(trap[kTrapDifficulty]);
      std::fill_n(trap, 5, 0);
      RedrawView();
    } else {
      ShowMessage("Failed to disarm trap.");
    }
    return;
  }
  ShowMessage("No traps found.");
}

void ScanMonsters() {
  // One skill value serves every monster. A monster out of sight loses its scanned mark, so the
  // mark holds only while it stays in sight. A failed check leaves the mark as it was.
  const int skill = TruncatedSkillRating(kScanSkill, hero.intelligenceMod);
  for (int slot = 1; slot <= kMonsterSlots; ++slot) {
    Monster& monster = MonsterInSlot(slot);
    // Slots are numbered 1 to kMonsterSlots, and a kind of 0 or less is skipped.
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
