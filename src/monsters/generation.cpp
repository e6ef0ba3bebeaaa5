// Monster generation: every draw in its fixed order, so a seed always gives the same monster.
#include "monsters/generation.h"

#include "core/dice.h"
#include "core/random.h"
#include "items/catalogue.h"
#include "items/generators.h"
#include "monsters/catalogue.h"
#include "monsters/monster_slots.h"

namespace {

// round(RandomRange(1, bound) / 10): the level-bonus draw.
int BonusDraw(int bound) {
  // The result ranges from 0 up to about bound / 10; for example, a roll of 27 gives 2.7, which
  // rounds to 3, and rolls of 1..4 give 0.
  const int roll = RandomRange(1, bound);
  return RoundHalfEven(roll / 10.0);
}

// round(b / 10 + a) with a drawn against the character and b against the monster level.
int DrawAttribute(int heroValue, int monsterLevel) {
  // The character's value sets most of the result and the monster level adds a tenth. For example,
  // hero strength 12 and level 30 drawing a = 7 and b = 24 give round(9.4) = 9.
  const int a = RandomRange(1, heroValue);
  const int b = RandomRange(1, monsterLevel);
  return RoundHalfEven(b / 10.0 + a);
}

// Does nothing for a code outside 2001..2052. The draws run in a fixed order: armor, then weapon,
// then the optional shield, then loot.
void OutfitByKind(Monster& monster) {
  const MonsterKind* kind = FindMonsterKind(monster.kind);
  if (kind == nullptr) return;

  monster.armor.category = kArmor;
  if (kind->armorId == kRandomOutfit) {
    // Random armor can be any of the 13, including the monster-only ones.
    monster.armor.id = RandomRange(kFirstMonsterArmor, kLastMonsterArmor);
  } else {
    monster.armor.id = kind->armorId;
  }
  MonsterArmor(monster.armor);

  monster.weapon.category = kWeapon;
  if (kind->weaponId == kRandomOutfit) {
    // A random weapon always mirrors a catalogue kind; the natural weapons 4050.. are never drawn
    // here.
    monster.weapon.id = RandomRange(kFirstMonsterWeapon, kLastCatalogueMonsterWeapon);
  } else {
    monster.weapon.id = kind->weaponId;
  }
  MonsterWeapon(monster.weapon, monster);

  // Only randomly armed monsters holding a one-handed weapon get a shield. The fixed weapons in
  // the kind table are natural ones, which MonsterWeapon makes two-handed.
  if (kind->weaponId == kRandomOutfit && monster.weapon.word[kWeaponHands] == 1) {
    monster.offHand.category = kShield;
    monster.offHand.id = RandomRange(801, 807);
    MonsterShield(monster.offHand);
  }

  // LootAndRange sets range 1 or the missile range. A kind range other than 1 then overrides it;
  // for example, a Wisp reaches 6.
  LootAndRange(monster);
  if (kind->range != 1) monster.range = kind->range;
  if (kind->isMagic) monster.isMagic = 1;
}

// The chance of any bonus is monsterLevel percent. OutfitByKind has already set isMagic, so the
// magic bonuses follow the kind's flag.
void LevelBonus(Monster& monster, int monsterLevel) {
  if (!PercentChance(monsterLevel)) return;
  int32_t* bonuses[] = {&monster.defenseMod,      &monster.toHitMod,     &monster.strengthMod,
                        &monster.enduranceMod,    &monster.dexterityMod, &monster.agilityMod,
                        &monster.intelligenceMod, &monster.visionMod};
  for (int32_t* bonus : bonuses) *bonus = BonusDraw(monsterLevel);
  if (monster.isMagic == 1) {
    monster.magicToHitMod = BonusDraw(monsterLevel);
    monster.magicDamageMod = BonusDraw(monsterLevel);
  }
}

}  // namespace

// Clears all slots first, so each GenerateMonster call places its monster against an otherwise
// empty level.
void PopulateMonsters() {
  ClearAllMonsters();
  for (int slot = 1; slot <= kMonsterSlots; ++slot) GenerateMonster(slot);
}

void MonsterArrival() {
  // At most one monster arrives per call, and none when all fifteen slots are occupied.
  if (!PercentChance(DepthScaledChance())) return;
  for (int slot = 1; slot <= kMonsterSlots; ++slot) {
    if (MonsterInSlot(slot).kind == 0) {
      GenerateMonster(slot);
      return;
    }
  }
}

void GenerateMonster(int slot) {
  Monster& monster = MonsterInSlot(slot);
  const int monsterLevel = MonsterLevel();

  // The cell must pass IsFreeForMonster, so it is not the character's cell, not taken by a
  // monster, inside the level and does not block sight.
  const CellPos cell = DrawCellUntil(1, 78, IsFreeForMonster);

  monster.fleeChance = RandomRange(1, 100);
  monster.regenChance = RandomRange(1, 100);
  monster.isMagic = 0;
  monster.magicToHitMod = 0;
  monster.magicDamageMod = 0;
  monster.wanderDir = RandomRange(1, 8);
  monster.x = cell.x;
  monster.y = cell.y;

  // The kind is drawn uniformly over all 52 codes, whatever the depth.
  monster.kind = RandomRange(kFirstMonsterKind, kLastMonsterKind);

  monster.strength = DrawAttribute(hero.strength, monsterLevel);
  monster.endurance = DrawAttribute(hero.endurance, monsterLevel);
  monster.dexterity = DrawAttribute(hero.dexterity, monsterLevel);
  monster.agility = DrawAttribute(hero.agility, monsterLevel);
  monster.intelligence = DrawAttribute(hero.intelligence, monsterLevel);

  monster.vision = RandomRange(1, 20);
  monster.scanDifficulty = RandomRange(1, 100);
  monster.experience = monster.totalExperience = 0;
  monster.strengthMod = monster.enduranceMod = monster.dexterityMod = 0;
  monster.agilityMod = monster.intelligenceMod = monster.visionMod = 0;

  OutfitByKind(monster);
  LevelBonus(monster, monsterLevel);

  // Computed after LevelBonus, so the strength and endurance bonuses count. For example, endurance
  // 9 plus strength 10 plus bonuses 2 and 1 gives 22.
  monster.maxHp = monster.endurance + monster.strength + monster.strengthMod + monster.enduranceMod;
  monster.hp = monster.maxHp;
}

void MonsterArmor(Item& armor) {
  // Draw order is level, curse, mods, which keeps a seed's results repeatable.
  armor.word[kArmorLevel] = DungeonDifficulty(0);
  armor.word[kArmorEvaluated] = 0;
  armor.word[kArmorCursed] = PercentChance(DepthScaledChance()) ? 1 : 0;
  if (PercentChance(DepthScaledChance())) {
    armor.word[kArmorDefenseMod] = RandomRange(1, 10);
    armor.word[kArmorDefenseMagic] = RandomRange(1, 10);
    armor.word[kArmorMagicMod] = RandomRange(1, 10);
  } else {
    armor.word[kArmorDefenseMod] = armor.word[kArmorDefenseMagic] = armor.word[kArmorMagicMod] = 0;
  }
  const MonsterArmorKind* kind = FindMonsterArmor(armor.id);
  if (kind == nullptr) return;
  armor.word[kArmorAc] = kind->ac;
  SetItemName(armor, kind->name);
  // Only armor that drops as a catalogue item gets a strength requirement and burden.
  if (kind->dropsAs != 0) {
    armor.word[kArmorStrength] = kind->strengthRequired;
    armor.word[kArmorBurden] = kind->burden;
  }
  // The curse is applied after ac is set; for example, Plate Armor's 8 becomes -8.
  if (armor.word[kArmorCursed] == 1) armor.word[kArmorAc] = -armor.word[kArmorAc];
}

// owner is read only for the fist bound, so its strength must already be drawn.
void MonsterWeapon(Item& weapon, const Monster& owner) {
  const int monsterLevel = MonsterLevel();
  weapon.word[kWeaponLevel] = DungeonDifficulty(0);
  weapon.word[kWeaponEvaluated] = 0;
  weapon.word[kWeaponCursed] = PercentChance(DepthScaledChance()) ? 1 : 0;
  if (PercentChance(monsterLevel)) {
    weapon.word[kWeaponToHitMod] = BonusDraw(monsterLevel);
    weapon.word[kWeaponDamageMod] = BonusDraw(monsterLevel);
  } else {
    weapon.word[kWeaponToHitMod] = weapon.word[kWeaponDamageMod] = 0;
  }
  // A cursed weapon's mods are negated: +3 becomes -3. A zero mod first gets a fresh draw, which
  // may itself come out 0.
  if (weapon.word[kWeaponCursed] == 1) {
    for (int word : {kWeaponToHitMod, kWeaponDamageMod}) {
      if (weapon.word[word] == 0) weapon.word[word] = BonusDraw(monsterLevel);
      weapon.word[word] = -weapon.word[word];
    }
  }
  // Ids up to 4049 map to catalogue kinds at id - 3400; for example, 4012 becomes 612. The else
  // branch handles 4050..4057.
  if (const WeaponKind* kind = WeaponKindOf(weapon.id - kMonsterWeaponToCatalogue);
      weapon.id <= kLastCatalogueMonsterWeapon && kind != nullptr) {
    FillWeaponKind(weapon, *kind);
  } else if (const NaturalWeaponKind* natural = FindNaturalWeapon(weapon.id)) {
    // Natural weapons count as two-handed.
    weapon.word[kWeaponHands] = 2;
    // A fist hits as hard as its owner is strong; RandomRange(1, 0) is 1.
    const int bound = natural->damageBound != 0 ? natural->damageBound : owner.strength / 4;
    // Damage is fixed at generation, not rolled per hit. For example, a fist on a monster of
    // strength 20 rolls 1..5 once.
    weapon.word[kWeaponDamage] = RandomRange(1, bound);
    SetItemName(weapon, natural->name);
  }
}

void MonsterShield(Item& shield) {
  // A shield comes out cursed 10% of the time, whatever the depth. The mods GenerateShield drew
  // are then replaced below.
  GenerateShield(shield, PercentChance(10));
  if (PercentChance(DepthScaledChance())) {
    shield.word[kShieldDefenseMod] = RandomRange(1, 10);
    shield.word[kShieldDefenseMagic] = RandomRange(1, 10);
    shield.word[kArmorMagicMod] = RandomRange(1, 10);
  } else {
    shield.word[kShieldDefenseMod] = shield.word[kShieldDefenseMagic] = 0;
    shield.word[kArmorMagicMod] = 0;
  }
}

// A missile weapon brings a stack of its ammunition as loot and its range. Any other weapon brings
// a supply item 101..105 and range 1.
void LootAndRange(Monster& monster) {
  ClearItem(monster.loot);
  if (const MissileWeaponKind* missile = FindMissileWeapon(monster.weapon.id)) {
    monster.loot.category = kAmmo;
    monster.loot.id = missile->ammoId;
    GenerateAmmo(monster.loot);
    monster.range = missile->range;
  } else {
    monster.loot.category = kSupply;
    monster.loot.id = RandomRange(101, 105);
    GenerateSupply(monster.loot);
    monster.range = 1;
  }
}
