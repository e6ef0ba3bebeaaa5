// The monster turn and the monsters' attack on the character.
#include "monsters/monster_turn.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "audio/sound.h"
#include "character/derived.h"
#include "core/dice.h"
#include "core/geometry.h"
#include "core/hooks.h"
#include "core/line.h"
#include "core/random.h"
#include "core/records.h"
#include "core/sight.h"
#include "items/catalogue.h"
#include "monsters/monster_slots.h"
#include "presentation/messages.h"

namespace {

// Sentinel for "no cell": callers test only x < 0, so any cell with a negative x reads as none.
constexpr CellPos kNoCell{-1, -1};
constexpr int kNoEffect = 0;
// A monster counts as badly hurt at or below this percentage of maxHp, after rounding.
constexpr int kBadlyHurtPercent = 25;
constexpr int kDodgingDefense = 10;

// Chebyshev distance makes a diagonal step count as one, so a monster 3 across and 1 down is at
// distance 3.
int DistanceToHero(int x, int y) { return ChebyshevDistance({hero.x, hero.y}, {x, y}); }

void MoveMonster(Monster& monster, CellPos cell) {
  monster.x = cell.x;
  monster.y = cell.y;
  monster.scanned = 0;
}

// Moves there and regenerates when there is such a cell; reports whether it moved.
bool MoveAndRegenerate(int slot, CellPos cell) {
  // Only x is tested. A monster that finds no cell neither moves nor regenerates.
  if (cell.x < 0) return false;
  MoveMonster(MonsterInSlot(slot), cell);
  Regenerate(slot);
  return true;
}

// When no free trail cell is left, the target is forgotten (-1), so UnawareMove's next call skips
// the trail and wanders.
void FollowTrailOrForget(int slot) {
  Monster& monster = MonsterInSlot(slot);
  if (!MoveAndRegenerate(slot, FollowTrail(slot))) {
    monster.targetX = -1;
    monster.targetY = -1;
  }
}

// The character is in sight: flee, hold the distance and attack, attack, or close in.
void AwareMove(int slot) {
  Monster& monster = MonsterInSlot(slot);
  // The flee roll is taken before the hurt test on every aware move. Swapping the operands of &&
  // would skip the roll when the monster is not badly hurt.
  const bool fleeRoll = PercentChance(monster.fleeChance);
  if (IsBadlyHurt(slot) && fleeRoll) {
    // A fleeing monster that finds no cell farther away stays put and does not attack this turn.
    MoveAndRegenerate(slot, StepAway(slot));
    return;
  }
  const int distance = DistanceToHero(monster.x, monster.y);
  // Too close: with a chance of intelligence percent the monster first backs off (without
  // regenerating), then attacks from wherever it stands. For example, at range 3 and distance 2 it
  // may step back to 3 and then shoot.
  if (distance < monster.range) {
    if (PercentChance(monster.intelligence)) {
      const CellPos away = StepAway(slot);
      if (away.x >= 0) MoveMonster(monster, away);
    }
    MonsterAttack(slot);
    ShowView();
    return;
  }
  // Exactly at its range, it attacks without moving.
  if (distance == monster.range) {
    MonsterAttack(slot);
    ShowView();
    return;
  }
  // Beyond its range, it closes in along the trail that MoveOnce has just laid.
  FollowTrailOrForget(slot);
}

void UnawareMove(int slot) {
  const Monster& monster = MonsterInSlot(slot);
  // Unaware order: the loudest neighbouring noise, then the trail to a remembered target, then
  // wandering.
  if (MoveAndRegenerate(slot, FollowNoise(slot))) return;
  if (monster.targetX > -1 && monster.targetY > -1) {
    FollowTrailOrForget(slot);
    return;
  }
  Wander(slot);
}

void MoveOnce(int slot) {
  Monster& monster = MonsterInSlot(slot);
  // Awareness is worked out afresh each turn. Seeing needs both distance <= vision and a clear
  // line of sight.
  monster.aware = 0;
  const int distance = DistanceToHero(monster.x, monster.y);
  if (distance <= monster.vision && LineOfSight(hero.x, hero.y, monster.x, monster.y)) {
    monster.aware = 1;
    // The target becomes the hero's current cell and the trail is laid again. Once the hero is out
    // of sight, the monster still walks to the last place it saw them.
    monster.targetX = hero.x;
    monster.targetY = hero.y;
    LayTrail(slot);
  }
  if (monster.aware == 1) {
    AwareMove(slot);
  } else {
    UnawareMove(slot);
  }
}

// Directions cycle through 1..8. 8 and anything above wrap to 1, and 3 gives 4.
int NextDirection(int direction) { return direction >= 8 ? 1 : direction + 1; }

// Only a shield counts; a hand holding anything else adds no defence.
const Item* WornShieldOrNull(const Item& hand) {
  return hand.category == kShield ? &hand : nullptr;
}

}  // namespace

void MonsterTurn() {
  // Slots run from 1 to kMonsterSlots inclusive. A kind of 0 or less marks an empty slot.
  for (int slot = 1; slot <= kMonsterSlots; ++slot) {
    if (MonsterInSlot(slot).kind > 0) MoveOnce(slot);
  }
  // The view is redrawn once after all monsters have moved. Attacks also redraw on their own.
  ShowView();
}

void LayTrail(int slot) {
  Monster& monster = MonsterInSlot(slot);
  // Old marks are cleared first. Each cell inside the level that WalkLine visits between target
  // and monster then holds the index i that WalkLine passes for it.
  ClearTrail(monster);
  WalkLine(monster.targetX, monster.targetY, monster.x, monster.y, [&](int x, int y, int i) {
    if (InLevel(x, y)) monster.trail[Cell(x, y)] = i;
    return true;
  });
}

CellPos FollowTrail(int slot) {
  Monster& monster = MonsterInSlot(slot);
  CellPos chosen = kNoCell;
  // Every free neighbour with a positive mark has its mark cleared as it is seen, and the last
  // such neighbour in direction order is chosen.
  for (int direction = 1; direction <= 8; ++direction) {
    const CellPos next = StepInDirection(direction, monster.x, monster.y);
    if (!InLevel(next.x, next.y)) continue;
    int32_t& mark = monster.trail[Cell(next.x, next.y)];
    if (mark > 0 && IsFreeForMonster(next.x, next.y)) {
      chosen = next;
      mark = 0;
    }
  }
  return chosen;
}

CellPos FollowNoise(int slot) {
  const Monster& monster = MonsterInSlot(slot);
  CellPos chosen = kNoCell;
  // Because best starts at 0, only positive noise attracts the monster. The strict > keeps the
  // earlier direction on ties: equal noise at directions 2 and 5 picks 2.
  double best = 0.0;
  for (int direction = 1; direction <= 8; ++direction) {
    const CellPos next = StepInDirection(direction, monster.x, monster.y);
    if (!InLevel(next.x, next.y)) continue;
    const double noise = level.noise[Cell(next.x, next.y)];
    if (noise > 0.0 && noise > best && IsFreeForMonster(next.x, next.y)) {
      chosen = next;
      best = noise;
    }
  }
  return chosen;
}

CellPos StepAway(int slot) {
  Monster& monster = MonsterInSlot(slot);
  CellPos chosen = kNoCell;
  // Best starts at the current distance and >= accepts ties, so a sideways step that keeps the
  // distance is taken, the later one winning. For wanderDir in 1..8, the eight turns bring the
  // heading back to where it started.
  int best = DistanceToHero(monster.x, monster.y);
  for (int turn = 0; turn < 8; ++turn) {
    monster.wanderDir = NextDirection(monster.wanderDir);
    const CellPos next = StepInDirection(monster.wanderDir, monster.x, monster.y);
    if (!InLevel(next.x, next.y) || !IsFreeForMonster(next.x, next.y)) continue;
    const int distance = DistanceToHero(next.x, next.y);
    if (distance >= best) {
      chosen = next;
      best = distance;
    }
  }
  return chosen;
}

void Wander(int slot) {
  Monster& monster = MonsterInSlot(slot);
  // The monster keeps its heading while that cell is free. Otherwise it turns until one is, and
  // keeps the new heading. If all eight cells are blocked, it stays put without regenerating.
  CellPos next = StepInDirection(monster.wanderDir, monster.x, monster.y);
  if (InLevel(next.x, next.y) && IsFreeForMonster(next.x, next.y)) {
    MoveAndRegenerate(slot, next);
    return;
  }
  for (int turn = 0; turn < 8; ++turn) {
    monster.wanderDir = NextDirection(monster.wanderDir);
    next = StepInDirection(monster.wanderDir, monster.x, monster.y);
    if (InLevel(next.x, next.y) && IsFreeForMonster(next.x, next.y)) {
      MoveAndRegenerate(slot, next);
      return;
    }
  }
}

void Regenerate(int slot) {
  Monster& monster = MonsterInSlot(slot);
  // Regenerate is called only after a move, so a monster that stands still never heals.
  if (!PercentChance(monster.regenChance)) return;
  // Heals 1..10 hit points, capped at maxHp.
  monster.hp += RandomRange(1, 10);
  if (monster.hp > monster.maxHp) monster.hp = monster.maxHp;
}

bool IsBadlyHurt(int slot) {
  const Monster& monster = MonsterInSlot(slot);
  // A maxHp of 0 counts as badly hurt, which keeps the division below from dividing by zero.
  if (monster.maxHp == 0) return true;
  // With maxHp 20, hp 5 gives 25 and is badly hurt; hp 6 gives 30 and is not.
  return RoundHalfEven(static_cast<double>(monster.hp) / monster.maxHp * 100) <= kBadlyHurtPercent;
}

void MonsterAttack(int slot) {
  const Monster& monster = MonsterInSlot(slot);
  int effect = kNoEffect;
  // Beyond an adjacent cell the blow is a missile. Its fireball sound then replaces the miss or
  // punch sound.
  if (DistanceToHero(monster.x, monster.y) > 1) {
    ShowMissileFlight(monster.x, monster.y, hero.x, hero.y);
    effect = kFireballSound;
  }
  // Half-even rounding: dexterity 45 with no modifiers gives 4.5, which rounds to 4.
  int toHit = RoundHalfEven(monster.dexterity / 10.0 + monster.dexterityMod + monster.toHitMod);
  int damage = 0;
  if (monster.weapon.category == kWeapon) {
    const int32_t* words = monster.weapon.word;
    // The absolute values are used, so a negative weapon modifier still adds to hit and damage.
    toHit += std::abs(words[kWeaponToHitMod]);
    damage = RoundHalfEven(std::abs(words[kWeaponDamageMod]) + words[kWeaponDamage] +
                           monster.strength / 10.0 + monster.strengthMod);
  }
  if (monster.isMagic == 1) {
    toHit += monster.magicToHitMod;
    damage += monster.magicDamageMod;
  }
  // A monster without a weapon, or with damage below 1, does random damage from 1 to the monster
  // level.
  if (damage < 1) damage = RandomRange(1, MonsterLevel());
  const int defense = CharacterDefense(monster.isMagic);
  // CharacterDefense returns at least 1, so this range is never empty. With toHit 4 and defense
  // 10, rolls 1..4 hit: 40%.
  const int roll = RandomRange(1, defense);
  if (toHit < roll) {
    ShowMessage("The " + MonsterName(slot) + " missed.");
    if (effect == kNoEffect) effect = kMissSound;
    PlaySoundEffect(effect);
    return;
  }
  ShowMessage("The " + MonsterName(slot) + " hits for " + std::to_string(damage) + " pts damage.");
  // Hit points drop before CheckDeath looks at them. The sound plays only after CheckDeath
  // returns.
  hero.hp -= damage;
  if (effect == kNoEffect) effect = kPunchSound;
  CheckDeath();
  PlaySoundEffect(effect);
}

int CharacterDefense(bool magic) {
  const int32_t awarenessSkill = hero.skills[kAwarenessSkill];
  const int32_t awarenessMod = hero.skillMods[kAwarenessSkill];
  int defense = RoundHalfEven(hero.agility / 10.0 + hero.agilityMod + hero.defenseMod);
  if (magic) defense += hero.magicDefenseMod;
  // Awareness rests on no attribute's modifier.
  const int awareness = SkillRating(kAwarenessSkill, 0);
  // The awareness bonus (skill / 10 + modifier) applies only on a successful roll, and is rounded
  // together with the running total.
  if (PercentChance(awareness)) {
    defense = RoundHalfEven(defense + awarenessSkill / 10.0 + awarenessMod);
  }
  // Body armour adds its AC plus armorMod. Its defence modifiers, and against magic its magic
  // ones, count only once the armour is evaluated.
  if (hero.armor.category == kArmor) {
    const int32_t* words = hero.armor.word;
    defense += words[kArmorAc] + hero.armorMod;
    if (words[kArmorEvaluated] == 1) defense += words[kArmorDefenseMod];
    if (magic && words[kArmorEvaluated] == 1) {
      defense += words[kArmorDefenseMagic] + words[kArmorMagicMod];
    }
  }
  if (hero.dodging == 1) defense += kDodgingDefense;
  // Each hand holding a shield adds its own AC and armorMod again. Against magic, an evaluated
  // shield also adds magicDefenseMod again.
  for (const Item* shield : {WornShieldOrNull(hero.rightHand), WornShieldOrNull(hero.leftHand)}) {
    if (shield == nullptr) continue;
    const int32_t* words = shield->word;
    defense += words[kArmorAc] + hero.armorMod;
    if (words[kArmorEvaluated] == 1) defense += words[kShieldDefenseMod];
    if (magic && words[kArmorEvaluated] == 1) {
      defense += words[kShieldDefenseMagic] + words[kArmorMagicMod] + hero.magicDefenseMod;
    }
  }
  // The floor of 1 keeps the attack roll's range RandomRange(1, defense) valid even when penalties
  // drive defence below 1.
  return std::max(defense, 1);
}
