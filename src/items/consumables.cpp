// Supplies, potions and scrolls: their checks, their effects and what lifting a curse undoes.
#include "items/consumables.h"

#include <algorithm>

#include "audio/sound.h"
#include "character/derived.h"
#include "core/dice.h"
#include "core/hooks.h"
#include "core/random.h"
#include "items/catalogue.h"
#include "items/description.h"
#include "items/equipment.h"

namespace {

constexpr int kMaxVision = 20;

// Food and drink by id 101..103: the sound and the line that go with it.
struct Meal {
  int sound;
  const char* message;
};
// Indexed from id 101, so only 101..103 are meals; the coin supplies 104 and 105 find no entry,
// return the refusal line and are not cleared.
constexpr Meal kMeals[] = {
    {kBiteSound, "Ate some meat."},
    {kDrinkSound, "Drank some ale."},
    {kBiteSound, "Ate some bread."},
};

// The attribute potions 1..5: the attribute, and for the three that skills rest on, the
// skills that rise with a helping potion.
struct AttributePotion {
  int32_t Character::*attribute;
  void (*raiseSkills)();
  bool changesMaxHp;
};
// Indexed by effect code from 1: effect 3 changes dexterity and runs RaiseDexteritySkills. Only
// strength and endurance recompute maximum hit points.
constexpr AttributePotion kAttributePotions[] = {
    {&Character::strength, nullptr, true},
    {&Character::endurance, nullptr, true},
    {&Character::dexterity, RaiseDexteritySkills, false},
    {&Character::agility, RaiseAgilitySkills, false},
    {&Character::intelligence, RaiseIntelligenceSkills, false},
};
constexpr int kVisionPotion = 6;

// Potions and scrolls round the skill to the nearest integer, unlike evaluation.
int MagicSkill(Skill skill) { return SkillRating(skill, hero.intelligenceMod); }

void Heal(int amount) {
  // Only the top is capped; a negative amount lowers hp with no floor here.
  hero.hp += amount;
  hero.hp = std::min(hero.hp, hero.maxHp);
}

std::string Eat(Item& supply) {
  const Meal* meal = KindEntry(kMeals, supply.id, 101);
  if (meal == nullptr) return "Cannot consume item.";
  Heal(supply.word[kSupplyHealth]);
  PlaySoundEffect(meal->sound);
  ClearItem(supply);
  return meal->message;
}

void ApplyPotionEffect(int effect, int magnitude) {
  if (effect == kPotionHealth) {
    Heal(magnitude);
    CheckDeath();  // a cursed one can kill, and then the game ends here
    return;
  }
  if (effect == kVisionPotion) {
    // Vision 19 plus 5 stops at 20; vision 3 minus 5 stops at 1.
    hero.vision = std::clamp(hero.vision + magnitude, 1, kMaxVision);
    return;
  }
  // Effects 1..5 find an entry; any other code leaves the character unchanged.
  const AttributePotion* potion = KindEntry(kAttributePotions, effect, 1);
  if (potion == nullptr) return;
  int32_t& attribute = hero.*(potion->attribute);
  attribute += magnitude;
  // Skills rise only for a positive magnitude, and the attribute is floored at 1 afterwards:
  // strength 4 with magnitude -6 ends at 1.
  if (magnitude > 0 && potion->raiseSkills != nullptr) potion->raiseSkills();
  attribute = std::max(attribute, 1);
  if (potion->changesMaxHp) RecomputeMaxHp();
}

std::string Quaff(Item& potion) {
  int32_t difficulty = potion.word[kPotionLevel];
  // The potion's level is the difficulty; a failed check returns early and leaves the potion in
  // place. On success the same level is granted as experience.
  if (!SkillCheck(MagicSkill(kUseMagicSkill), difficulty)) return "Nothing seemed to happen.";
  GrantExperience(difficulty);
  ApplyPotionEffect(potion.word[kPotionEffect], potion.word[kPotionMagnitude]);
  PlaySoundEffect(kDrinkSound);
  // The text is built while the record still holds its words, before ClearItem zeroes them.
  const std::string quaffed = "Quaffed potion of " + PotionEffectName(potion);
  ClearItem(potion);
  return quaffed;
}

bool MonsterStandsAt(int x, int y) {
  for (const Monster& monster : level.monsters) {
    if (monster.kind > 0 && monster.x == x && monster.y == y) return true;
  }
  return false;
}

bool TeleportTarget(int x, int y) {
  const int tile = level.tiles[Cell(x, y)];
  if (tile != kFloor && tile != kWater) return false;
  return level.vault[Cell(x, y)] == 0 && !MonsterStandsAt(x, y);
}

// A worn ring or necklace whose effect is applied: the applied effect follows the flipped
// modifier, so the character's modifiers stay the sum of what is worn.
void LiftWornCurse(Item& worn) {
  // Only an evaluated, cursed jewel counts as applied. With a modifier of -3 the effect comes off
  // at -3, LiftCurse flips the word to 3, and it goes back on at 3.
  const bool applied = (worn.category == kNecklace || worn.category == kRing) &&
                       worn.word[kJewelCursed] == 1 && worn.word[kJewelEvaluated] == 1;
  if (applied) RemoveMagicEffect(worn);
  LiftCurse(worn);
  if (applied) ApplyMagicEffect(worn);
}

}  // namespace

std::string ConsumeItem(Item& item) {
  if (item.category == kSupply) return Eat(item);
  if (item.category == kPotion) return Quaff(item);
  // Any other category returns an empty string and the item is left as it is.
  return "";
}

std::string ReadScroll(Item& item) {
  // An unevaluated scroll returns before any check and is not used up.
  if (item.word[kScrollEvaluated] != 1) return "Scroll not evaluated.";
  int32_t difficulty = item.word[kScrollLevel];
  if (!SkillCheck(MagicSkill(kReadAncientSkill), difficulty)) return "Failed to read scroll.";
  GrantExperience(difficulty);
  const int power = item.word[kScrollPower];
  if (item.id == kScrollOfHealing) {
    Heal(power);
  } else if (item.id >= kScrollOfMelee && item.id <= kScrollOfUseMagic) {
    // Ids 1002..1020 map to skill slots 0..18: 1005 raises hero.skills[3] by the power.
    hero.skills[item.id - kScrollOfMelee] += power;
  } else if (item.id == kScrollOfLiftCurse) {
    // Lift curse and teleport ignore the power word.
    LiftAllCurses();
  } else if (item.id == kScrollOfTeleport) {
    TeleportCharacter();
  }
  // An id outside 1001..1022 changes nothing, but the sound still plays and the scroll is cleared.
  PlaySoundEffect(kUseItemSound);
  const std::string read = "Read " + ScrollKindName(item) + ".";
  ClearItem(item);
  return read;
}

void LiftCurse(Item& item) {
  switch (item.category) {
    case kNecklace:
    case kRing:
      // A record not marked cursed returns unchanged, so a second call flips nothing back.
      if (item.word[kJewelCursed] != 1) return;
      item.word[kJewelCursed] = 0;
      item.word[kJewelMagicMod] = -item.word[kJewelMagicMod];
      break;
    case kPotion:
      if (item.word[kPotionCursed] != 1) return;
      item.word[kPotionCursed] = 0;
      item.word[kPotionMagnitude] = -item.word[kPotionMagnitude];
      break;
    case kWeapon:
      if (item.word[kWeaponCursed] != 1) return;
      item.word[kWeaponToHitMod] = -item.word[kWeaponToHitMod];
      item.word[kWeaponDamageMod] = -item.word[kWeaponDamageMod];
      item.word[kWeaponCursed] = 0;
      break;
    case kArmor:
    case kShield:
      if (item.word[kArmorCursed] != 1) return;
      // All four words are negated, so the shield's exchanged defence words are both covered; a
      // shield's cursed word is read through the armor index.
      for (int word : {kArmorAc, kArmorDefenseMod, kArmorDefenseMagic, kArmorMagicMod}) {
        item.word[word] = -item.word[word];
      }
      item.word[kArmorCursed] = 0;
      break;
    default:
      break;
  }
}

void LiftAllCurses() {
  // Pack items are flipped directly; the six worn slots go through LiftWornCurse so an applied
  // ring or necklace effect follows the flipped modifier.
  for (Item& item : hero.pack) LiftCurse(item);
  for (Item* worn : {&hero.rightHand, &hero.leftHand, &hero.armor, &hero.ringRight, &hero.ringLeft,
                     &hero.neck}) {
    LiftWornCurse(*worn);
  }
}

void TeleportCharacter() {
  // Draws cells in 2..78 until TeleportTarget accepts one; only the position changes.
  const CellPos cell = DrawCellUntil(2, 78, TeleportTarget);
  hero.x = cell.x;
  hero.y = cell.y;
}
