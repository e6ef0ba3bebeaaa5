// The character's step: attack, door, water, trap, noise, light, arrivals, monsters, recovery.
#include "actions/movement.h"

#include <string>

#include "actions/loudness.h"
#include "actions/melee.h"
#include "audio/sound.h"
#include "character/derived.h"
#include "core/dice.h"
#include "core/hooks.h"
#include "core/noise.h"
#include "core/random.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "items/pack.h"
#include "monsters/generation.h"
#include "monsters/monster_slots.h"
#include "monsters/monster_turn.h"
#include "presentation/messages.h"

namespace {

// Item ids from kFirstMissileWeapon to kLastMissileWeapon, both ends included, count as missile
// weapons: eight ids in all.
constexpr int kFirstMissileWeapon = 642;
constexpr int kLastMissileWeapon = 649;
// Base loudness that goes through Loudness for a step into water and for walking through a door. A
// plain step uses 0.
constexpr int kWaterLoudness = 4;
constexpr int kDoorLoudness = 4;

bool IsClosedDoor(int tile) { return tile == kDoorEastWest || tile == kDoorNorthSouth; }

// With a missile weapon in the right hand, walking into a monster fires a shot, or makes no attack
// at all when HasAmmoFor fails. Any other right-hand item gives a melee blow.
void AttackFromStep(int slot) {
  const Item& right = hero.rightHand;
  if (right.category == kWeapon && IsMissileWeapon(right.id)) {
    if (HasAmmoFor(right.id)) {
      AttackMonster(slot, kShot);
    } else {
      ShowMessage("No ammo for weapon.");
    }
    return;
  }
  AttackMonster(slot, kMelee);
}

// Opening the door and entering it happen in one move. The door tile is already open when the
// noise spreads from the character's new cell.
void WalkThroughDoor(int tx, int ty) {
  ClearScannedFlags();
  OpenDoor(tx, ty);
  hero.x = tx;
  hero.y = ty;
  SpreadNoise(tx, ty, Loudness(kDoorLoudness));
  BurnLight();
  RedrawView();
  MonsterArrival();
  MonsterTurn();
}

// A plain step runs in this order: position, noise (louder on water), light, view, splash, trap,
// then arrivals and the monsters' turn. The water test reads the tile the character now stands on.
void StepOnto(int tx, int ty) {
  ClearScannedFlags();
  hero.x = tx;
  hero.y = ty;
  const bool water = level.tiles[Cell(tx, ty)] == kWater;
  SpreadNoise(tx, ty, Loudness(water ? kWaterLoudness : 0));
  BurnLight();
  RedrawView();
  if (water) PlaySoundEffect(kSplashSound);
  TriggerTrap();
  MonsterArrival();
  MonsterTurn();
}

// hero.recovery is the percent chance per move. A success heals 1 to 10 points, capped at maxHp.
// For example, hp 48 of 50 with a roll of 7 gives 55, cut back to 50.
void RecoveryRoll() {
  if (!PercentChance(hero.recovery)) return;
  hero.hp += RandomRange(1, 10);
  if (hero.hp > hero.maxHp) hero.hp = hero.maxHp;
}

}  // namespace

bool IsMissileWeapon(int id) { return id >= kFirstMissileWeapon && id <= kLastMissileWeapon; }

void OpenDoor(int x, int y) {
  int32_t& tile = level.tiles[Cell(x, y)];
  if (tile == kDoorEastWest) {
    tile = kOpenDoorEastWest;
  } else if (tile == kDoorNorthSouth) {
    tile = kOpenDoorNorthSouth;
  }
}

void MoveCharacter(int tx, int ty) {
  // The cell is a neighbour of the character, who never stands on the outer ring.
  if (!InLevel(tx, ty)) return;
  // An occupied cell is attacked rather than entered, and this return also skips the recovery
  // roll.
  if (const int slot = MonsterAt(tx, ty); slot != 0) {
    AttackFromStep(slot);
    return;
  }
  const int tile = level.tiles[Cell(tx, ty)];
  // A locked door gives a message and a thud but no move. Rock and secret walls give no move
  // either. All of these still reach the recovery roll.
  if (IsClosedDoor(tile)) {
    if (level.doorLocks[Cell(tx, ty)][kLocked] != 0) {
      ShowMessage("Door is locked.");
      PlaySoundEffect(kThudSound);
    } else {
      WalkThroughDoor(tx, ty);
    }
  } else if (tile != kRock && tile != kSecretWall) {
    StepOnto(tx, ty);
  }
  RecoveryRoll();
}

// Only a light item with turns above 0 burns. When the turns reach 0 its radius drops to 0, and
// after that later calls leave it alone.
void BurnLight() {
  Item& light = hero.light;
  if (light.category != kLight || light.word[kLightTurns] <= 0) return;
  light.word[kLightTurns] -= 1;
  if (light.word[kLightTurns] == 0) light.word[kLightRadius] = 0;
}

void TriggerTrap() {
  // The trap is read at the character's current cell, so this must run after the position is
  // updated.
  int32_t* trap = level.traps[Cell(hero.x, hero.y)];
  if (trap[kTrapPresent] == 0) return;
  PlaySoundEffect(kTrapSound);
  // Worn armor, meaning a category above 0, stops a tenth of its armor value, rounded toward zero.
  // AC 35 stops 3, so a trap of 5 damage deals 2.
  const int protection = hero.armor.category > 0 ? hero.armor.word[kArmorAc] / 10 : 0;
  const int damage = trap[kTrapDamage] - protection;
  const int dodge = SkillRating(kDodgeSkill, hero.agilityMod);
  // A successful dodge is tested first and is the only outcome that grants experience. Each of the
  // three outcomes marks the trap as found.
  if (SkillCheck(dodge, trap[kTrapDifficulty])) {
    ShowMessage("You dodged a trap!");
    trap[kTrapFound] = 1;
    GrantExperience(trap[kTrapDifficulty]);
  } else if (damage < 1) {
    ShowMessage("You triggered a trap but your armor saved you!");
    trap[kTrapFound] = 1;
  } else {
    hero.hp -= damage;
    trap[kTrapFound] = 1;
    ShowMessage("You triggered a trap for " + std::to_string(damage) + "damage!");
    CheckDeath();
  }
}
