// Picking locks and bashing doors; the direction prompt cannot be cancelled.
#include "actions/doors.h"

#include "actions/loudness.h"
#include "actions/movement.h"
#include "audio/sound.h"
#include "character/derived.h"
#include "core/dice.h"
#include "core/geometry.h"
#include "core/hooks.h"
#include "core/noise.h"
#include "core/random.h"
#include "core/records.h"
#include "monsters/monster_turn.h"
#include "presentation/messages.h"
#include "presentation/movement_keys.h"
#include "presentation/screen.h"

namespace {

constexpr int kPicklockLoudness = 4;
constexpr int kBashLoudness = 8;

// Asks until one of the four arrow keys is pressed; diagonal doors cannot be worked.
int AskDirection() {
  // There is no exit but a cardinal direction: Escape or any other key only repeats the prompt.
  for (;;) {
    ShowMessage("Which direction? (Arrow keys)");
    WaitKey();
    const int direction = DirectionOfKey(ReadKey());
    // The range test relies on the four cardinal directions being numbered kNorth through kWest
    // with no diagonal between them.
    if (direction >= kNorth && direction <= kWest) return direction;
  }
}

void PickLock(int x, int y) {
  PlaySoundEffect(kPicklockSound);
  // The same difficulty value sets the skill check and, on success, the experience granted.
  int32_t difficulty = DungeonDifficulty(0);
  const int skill = SkillRating(kPicklockSkill, hero.dexterityMod);
  if (SkillCheck(skill, difficulty)) {
    OpenDoor(x, y);
    GrantExperience(difficulty);
    ShowMessage("You picked the lock.");
    PlaySoundEffect(kDoorSound);
  } else {
    ShowMessage("You failed to pick the lock.");
  }
  // Noise spreads whether the pick succeeds or fails, at 4 plus everything Loudness adds for the
  // load.
  SpreadNoise(hero.x, hero.y, Loudness(kPicklockLoudness));
}

void BashDoor(int x, int y) {
  PlaySoundEffect(kBashSound);
  // A reference into the door's lock record, so a failed bash leaves the lowered value for the
  // next try. Example: lock 20, strength 60, modifier 2: 60/10 + 2 = 8, so 12 remains; the next
  // bash leaves 4, and the third opens it.
  int32_t& strength = level.doorLocks[Cell(x, y)][kLockDifficulty];
  const int remaining = strength - RoundHalfEven(hero.strength / 10.0 + hero.strengthMod);
  if (remaining <= 0) {
    OpenDoor(x, y);
    // The experience and its total are rolled apart, so a bashed door adds different amounts.
    hero.experience += DungeonDifficulty(0);
    hero.totalExperience += DungeonDifficulty(0);
    ShowMessage("You bash the door open.");
    PlaySoundEffect(kDoorSound);
  } else {
    hero.hp -= 1;
    strength = remaining;
    ShowMessage("The door remains stubborn.");
    // The message comes before CheckDeath, so a fatal bash is still reported.
    CheckDeath();
  }
  SpreadNoise(hero.x, hero.y, Loudness(kBashLoudness));
}

}  // namespace

void DoorCommand(const std::string& key) {
  const CellPos door = StepInDirection(AskDirection(), hero.x, hero.y);
  const int x = door.x;
  const int y = door.y;
  const int tile = level.tiles[Cell(x, y)];
  if (tile == kDoorEastWest || tile == kDoorNorthSouth) {
    // Any key other than "o" bashes.
    if (key == "o") {
      PickLock(x, y);
    } else {
      BashDoor(x, y);
    }
  } else {
    ShowMessage("There is no door in that location.");
  }
  // The monsters take a turn even when there was no door in the chosen direction.
  MonsterTurn();
}
