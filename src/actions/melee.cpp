// The character's attack turn: each weapon strikes, then each shield bashes, then monsters move.
#include "actions/melee.h"

#include <cstdlib>
#include <string>

#include "actions/loudness.h"
#include "audio/sound.h"
#include "character/derived.h"
#include "core/dice.h"
#include "core/hooks.h"
#include "core/noise.h"
#include "core/random.h"
#include "items/catalogue.h"
#include "items/dropping.h"
#include "items/pack.h"
#include "monsters/catalogue.h"
#include "monsters/monster_slots.h"
#include "monsters/monster_turn.h"
#include "presentation/messages.h"

namespace {

constexpr int kMissLoudness = 8;
constexpr int kHitLoudness = 12;
constexpr int kScannedBonus = 10;
constexpr int kStancePenalty = 10;
constexpr int kMonsterArmorToCatalogue = 2300;
constexpr int kLastDroppableMonsterArmor = 3007;

// Later blows test this, so a monster killed by an earlier blow in the same attack is not struck
// again.
bool SlotOccupied(int slot) { return MonsterInSlot(slot).kind > 0; }

// The sound and the noise of a blow, and the kill when it was the last one.
void AfterBlow(int slot, bool hit, int hitEffect, int missEffect) {
  // A kill is checked only after a hit. The noise follows the kill, so it spreads from the
  // character either way.
  if (hit) {
    PlaySoundEffect(hitEffect);
    if (MonsterInSlot(slot).hp < 1) KillMonster(slot);
    SpreadNoise(hero.x, hero.y, Loudness(kHitLoudness));
  } else {
    PlaySoundEffect(missEffect);
    SpreadNoise(hero.x, hero.y, Loudness(kMissLoudness));
  }
}

int StrengthWithModifier() { return hero.strength + hero.strengthMod; }

void Shoot(int slot, int toHit) {
  const Item& bow = hero.rightHand;
  toHit += WeaponToHit(bow);
  const int damage = WeaponDamage(bow);
  // Ammunition is spent before the roll, so a miss still uses it. Unlike the melee weapons, the
  // bow's damage gets no share of strength.
  UseAmmoFor(bow.id);
  const Monster& monster = MonsterInSlot(slot);
  const bool hit = HitRoll(slot, toHit, damage, Blow::kHit);
  ShowMissileFlight(hero.x, hero.y, monster.x, monster.y);
  AfterBlow(slot, hit, kArrowHitSound, kArrowMissSound);
}

void StrikeWithWeapons(int slot, int toHit) {
  bool flailSound = false;
  for (const Item* weapon : {&hero.rightHand, &hero.leftHand}) {
    // toHit accumulates across the loop. Example: scanned bonus 10, right weapon 15, left 12: the
    // right rolls with 25, the left with 37.
    if (weapon->category != kWeapon || !SlotOccupied(slot)) continue;
    // Once a flail is found, the whip sound is also used for the other weapon's hits that follow.
    if (weapon->word[kWeaponSkill] == WeaponCode(kFlailSkill)) flailSound = true;
    // The second weapon strikes with the to-hit of both weapons together.
    toHit += WeaponToHit(*weapon);
    // Example: weapon damage 5, strength 60, modifier 3: 5 + 63/10 = 11.3, rounded to 11.
    const int damage = RoundHalfEven(WeaponDamage(*weapon) + StrengthWithModifier() / 10.0);
    const bool hit = HitRoll(slot, toHit, damage, Blow::kHit);
    AfterBlow(slot, hit, flailSound ? kWhipHitSound : kSwordHitSound, kMissSound);
  }
}

void StrikeBareHanded(int slot) {
  // Bare hands take no scanned bonus, since AttackMonster passes none here.
  const int toHit = SkillRating(kMeleeSkill, hero.toHitMod);
  const int damage = RoundHalfEven(StrengthWithModifier() / 10.0 + hero.damageMod);
  const bool hit = HitRoll(slot, toHit, damage, Blow::kHit);
  AfterBlow(slot, hit, kPunchSound, kMissSound);
}

void Drop(Item& item, int x, int y) {
  if (item.category != kNoItem) DropItem(item, x, y);
}

}  // namespace

int WeaponSkillRating(int code) {
  // Codes 1..kWeaponCodes index kWeaponCodeSkills from zero.
  if (code < 1 || code > kWeaponCodes) return 0;
  const Skill skill = kWeaponCodeSkills[code - 1];
  // Fighting bare-handed and with clubs and knives rests on agility, every other weapon on
  // dexterity.
  return SkillRating(skill, skill == kMeleeSkill ? hero.agilityMod : hero.dexterityMod);
}

int WeaponToHit(const Item& weapon) {
  int toHit = WeaponSkillRating(weapon.word[kWeaponSkill]) + hero.toHitMod;
  // Bonuses on an item count only once it has been evaluated.
  if (weapon.word[kWeaponEvaluated] == 1) toHit += weapon.word[kWeaponToHitMod];
  if (hero.dodging == 1) toHit -= kStancePenalty;
  if (level.tiles[Cell(hero.x, hero.y)] == kWater) toHit -= kStancePenalty;
  // The floor of 1 means a roll of 1 always hits in HitRoll.
  return toHit < 1 ? 1 : toHit;
}

int WeaponDamage(const Item& weapon) {
  int damage = weapon.word[kWeaponDamage];
  if (weapon.word[kWeaponEvaluated] == 1) damage += weapon.word[kWeaponDamageMod];
  damage += hero.damageMod;
  return damage < 1 ? 1 : damage;
}

int MonsterDefense(int slot) {
  const Monster& monster = MonsterInSlot(slot);
  // Example: defense modifier 2, agility 45, agility modifier 1: 2 + 4.5 + 1 = 7.5, which rounds
  // half-even to 8, before the armor's class and modifier are added.
  int defense = RoundHalfEven(monster.defenseMod + monster.agility / 10.0 + monster.agilityMod) +
                monster.armor.word[kArmorAc] + monster.armor.word[kArmorDefenseMod];
  if (monster.offHand.category == kShield) {
    // The shield's armor class counts by its absolute value, so a negative entry still adds
    // defense.
    defense += std::abs(monster.offHand.word[kArmorAc]) + monster.offHand.word[kShieldDefenseMod];
  }
  return defense;
}

bool HitRoll(int slot, int toHit, int damage, Blow blow) {
  const int roll = RandomRange(1, MonsterDefense(slot));
  const std::string name = MonsterName(slot);
  // A hit needs toHit at least the roll. With defense 20 and toHit 15, rolls 1..15 hit and 16..20
  // miss.
  if (toHit < roll) {
    ShowMessage("You missed the " + name + ".");
    return false;
  }
  ShowMessage((blow == Blow::kBash ? "You bash the " : "You hit the ") + name + " for " +
              std::to_string(damage) + " pts damage.");
  Monster& monster = MonsterInSlot(slot);
  monster.hp -= damage;
  // Experience equal to the monster's maximum hp is granted here, but the kill itself is left to
  // the caller.
  if (monster.hp < 1) GrantExperience(monster.maxHp);
  return true;
}

void AttackMonster(int slot, AttackMode mode) {
  const int bonus = MonsterInSlot(slot).scanned == 1 ? kScannedBonus : 0;
  if (mode == kShot) {
    Shoot(slot, bonus);
  } else if (hero.rightHand.category == kWeapon || hero.leftHand.category == kWeapon) {
    StrikeWithWeapons(slot, bonus);
  } else {
    StrikeBareHanded(slot);
  }
  // The shield bash follows every attack, shots included. Then the view is redrawn and the
  // monsters move.
  ShieldBash(slot);
  RedrawView();
  MonsterTurn();
}

void ShieldBash(int slot) {
  // Shield to-hit uses a tenth of the shield skill plus its modifiers, with no scanned bonus and
  // no floor.
  const int toHit = RoundHalfEven(hero.skills[kShieldSkill] / 10.0) + hero.skillMods[kShieldSkill] +
                    hero.toHitMod;
  // The right hand bashes before the left, and each first checks that the monster is still there.
  if (SlotOccupied(slot) && hero.rightHand.category == kShield) {
    // Example: armor class 4, strength 60, modifier 5: the right hand gets 4 + 6.5 = 10.5, which
    // rounds half-even to 10; the left hand gets 4 + 6 + 5 = 15.
    int damage = RoundHalfEven(hero.rightHand.word[kArmorAc] + StrengthWithModifier() / 10.0);
    if (damage < 1) damage = 1;
    AfterBlow(slot, HitRoll(slot, toHit, damage, Blow::kBash), kPunchSound, kMissSound);
  }
  if (SlotOccupied(slot) && hero.leftHand.category == kShield) {
    // The left hand adds the strength modifier whole, not a tenth of it.
    int damage =
        RoundHalfEven(hero.leftHand.word[kArmorAc] + hero.strength / 10.0 + hero.strengthMod);
    if (damage < 1) damage = 1;
    AfterBlow(slot, HitRoll(slot, toHit, damage, Blow::kBash), kPunchSound, kMissSound);
  }
}

void KillMonster(int slot) {
  // The name is read for the message before ClearMonster empties the slot.
  ShowMessage("You killed the " + MonsterName(slot) + ".");
  PlaySoundEffect(kMonsterDeathSound);
  DropMonsterItems(slot);
  ClearMonster(slot);
}

void DropMonsterItems(int slot) {
  Monster& monster = MonsterInSlot(slot);
  const int x = monster.x;
  const int y = monster.y;
  // Only weapons within the monster-weapon range drop. Their id is shifted to the matching
  // catalogue entry before dropping.
  if (monster.weapon.category == kWeapon && monster.weapon.id >= kFirstMonsterWeapon &&
      monster.weapon.id <= kLastCatalogueMonsterWeapon) {
    monster.weapon.id -= kMonsterWeaponToCatalogue;
    Drop(monster.weapon, x, y);
  }
  if (monster.offHand.category == kShield) Drop(monster.offHand, x, y);
  if (monster.armor.category == kArmor && monster.armor.id >= kFirstMonsterArmor &&
      monster.armor.id <= kLastDroppableMonsterArmor) {
    // Example: monster armor 3007, the last that drops, becomes catalogue id 707.
    monster.armor.id -= kMonsterArmorToCatalogue;
    Drop(monster.armor, x, y);
  }
  Drop(monster.loot, x, y);
  Item* items[] = {&monster.weapon, &monster.offHand, &monster.armor, &monster.loot};
  // All four items are cleared afterwards, including any that were not dropped.
  for (Item* item : items) ClearItem(*item);
}
