// The item generators: every draw is its own statement, in the order the rules fix, so a seed
// always makes the same items.
#include "items/generators.h"

#include "core/dice.h"
#include "items/catalogue.h"

namespace {

// This percent chance is used for the curse of jewels and of potions that may be cursed, and for
// the curse draw in FillItem.
constexpr int kCurseChance = 10;

bool IdInCategory(int id, int category) {
  // kCategories is indexed by the category number itself, and both ends of the id range are
  // inclusive.
  return id >= kCategories[category].lowId && id <= kCategories[category].highId;
}

// Keeps a valid id; replaces any other by a random kind of the category.
void EnsureValidId(Item& item, int category) {
  if (IdInCategory(item.id, category)) return;
  item.id = RandomRange(kCategories[category].lowId, kCategories[category].highId);
}

// Necklaces and rings: the same steps, differing in the fallback name, burden and kinds.
void GenerateJewel(Item& item, const char* unknownName, int burden, const JewelKind* kind) {
  // The fallback name is set first, so a jewel with no kind entry keeps it; a found kind replaces
  // it at the end.
  SetItemName(item, unknownName);
  item.word[kJewelLevel] = DungeonDifficulty(0);
  item.word[kJewelEvaluated] = 0;
  item.word[kJewelMagic] = 0;
  item.word[kJewelBurden] = burden;
  // A cursed jewel is always magic, with a negative modifier. At level 4 the penalty draw is 1..4,
  // so the modifier is -1..-4.
  const int cursed = PercentChance(kCurseChance) ? 1 : 0;
  item.word[kJewelCursed] = cursed;
  if (cursed) {
    item.word[kJewelMagic] = 1;
    item.word[kJewelEffect] = RandomRange(1, kMagicEffectCount);
    const int penalty = RandomRange(1, item.word[kJewelLevel]);
    item.word[kJewelMagicMod] = -penalty;
  } else if (PercentChance(DepthScaledChance())) {
    item.word[kJewelMagic] = 1;
    item.word[kJewelEffect] = RandomRange(1, kMagicEffectCount);
    item.word[kJewelMagicMod] = RandomRange(1, item.word[kJewelLevel]);
  }
  // Without a kind entry no reward draw is made and the reward word is not written.
  if (kind == nullptr) return;
  const int draw = RandomRange(1, kind->rewardBound);
  // With a reward bound of 20, a draw of 7 at level 3 gives 10, or 100 for a magic jewel.
  int reward = draw + item.word[kJewelLevel];
  // Magic jewellery is worth far more to the one who works out what it does.
  if (item.word[kJewelMagic] == 1) reward *= 10;
  item.word[kJewelReward] = reward;
  SetItemName(item, kind->name);
}

// One optional protective modifier: zero, or a depth-scaled bonus when the chance comes up.
int ProtectionBonus(int factor) {
  // Each bonus costs one percent draw, and a second draw only on success. At depth 3 with factor
  // 10 the result is 0, 10, 20 or 30.
  if (!PercentChance(DepthScaledChance())) return 0;
  return RandomRange(1, level.depth) * factor;
}

// Armor and shields: the same steps; the shield keeps its two defence words the other way round
// and its bonuses are not multiplied.
void GenerateProtection(Item& item, bool cursed, int category, int defenseModWord,
                        int defenseMagicWord, int factor) {
  // The category is set first because EnsureValidId and the kind lookup below both depend on it.
  item.category = category;
  EnsureValidId(item, category);
  item.word[kArmorLevel] = DungeonDifficulty(0);
  item.word[kArmorEvaluated] = 0;
  item.word[kArmorCursed] = cursed;
  // The three bonuses are drawn in this fixed order, and each may be zero.
  item.word[defenseModWord] = ProtectionBonus(factor);
  item.word[defenseMagicWord] = ProtectionBonus(factor);
  item.word[kArmorMagicMod] = ProtectionBonus(factor);
  if (cursed) {
    // The bonuses are negated only after every draw, so a curse never changes which draws are
    // made.
    item.word[defenseModWord] = -item.word[defenseModWord];
    item.word[defenseMagicWord] = -item.word[defenseMagicWord];
    item.word[kArmorMagicMod] = -item.word[kArmorMagicMod];
  }
  // EnsureValidId above has already put the id inside the category's range before this lookup.
  const ArmorKind* kind = category == kArmor ? ArmorKindOf(item.id) : ShieldKindOf(item.id);
  item.word[kArmorAc] = kind->ac;
  item.word[kArmorStrength] = kind->strengthRequired;
  SetItemName(item, category == kArmor ? kind->armorName : kind->shieldName);
  // The burden is one less than the kind's AC, so AC 5 weighs 4.
  item.word[kArmorBurden] = kind->ac - 1;
  // The burden keeps the kind's weight; only the protection turns against the wearer.
  if (cursed) item.word[kArmorAc] = -item.word[kArmorAc];
}

}  // namespace

void CreateFloorItem(int x, int y) {
  // Cells outside the grid are ignored without any draw.
  if (!InGridBounds(x, y)) return;
  Item& item = level.floorItems[Cell(x, y)];
  // The new item replaces the old one whole: no word of it may survive into the new one.
  ClearItem(item);
  // The category is drawn first, uniformly over 1..kCategoryCount, and then the id is drawn within
  // that category's range.
  item.category = RandomRange(1, kCategoryCount);
  const int id = RandomItemId(item.category);
  FillItem(id, item);
}

int RandomItemId(int category) {
  // A category out of range gives id 0 without consuming a draw.
  if (category < 1 || category > kCategoryCount) return 0;
  return RandomRange(kCategories[category].lowId, kCategories[category].highId);
}

void FillItem(int id, Item& item) {
  // Drawn for every category so the draws that follow do not depend on the category.
  const bool cursed = PercentChance(kCurseChance);
  // The id is set before the generator runs. Some generators replace an id outside their range,
  // and the wand always replaces it.
  item.id = id;
  switch (item.category) {
    case kSupply:
      GenerateSupply(item);
      break;
    case kNecklace:
      GenerateNecklace(item);
      break;
    case kPotion:
      // Potions reaching FillItem may be cursed, and they make their own curse draw instead of
      // using the one above.
      GeneratePotion(item, PotionCurse::kMayBeCursed);
      break;
    case kRing:
      GenerateRing(item);
      break;
    case kWand:
      GenerateWand(item);
      break;
    case kWeapon:
      // Only weapons, armor and shields use the curse drawn above.
      GenerateWeapon(item, cursed);
      break;
    case kArmor:
      GenerateArmor(item, cursed);
      break;
    case kLight:
      GenerateLight(item);
      break;
    case kAmmo:
      GenerateAmmo(item);
      break;
    case kShield:
      GenerateShield(item, cursed);
      break;
    case kScroll:
      GenerateScroll(item);
      break;
    // For any other category only the id is written.
    default:
      break;
  }
}

void GenerateSupply(Item& item) {
  const SupplyKind* kind = SupplyKindOf(item.id);
  // For an unknown supply id only the fallback name is written, and no words are set.
  if (kind == nullptr) {
    SetItemName(item, "Uknown supply");
    return;
  }
  SetItemName(item, kind->name);
  // A coin factor of 0 marks a fixed supply: one known unit whose health and burden come from its
  // kind.
  if (kind->coinFactor == 0) {
    item.word[kSupplyAmount] = 1;
    item.word[kSupplyKnown] = 1;
    item.word[kSupplyHealth] = kind->health;
    item.word[kSupplyBurden] = kind->burden;
    return;
  }
  // Coin supplies draw 1..depth handfuls. A factor of 5 at depth 3 gives 5, 10 or 15, and the
  // burden equals the amount.
  const int handfuls = RandomRange(1, level.depth);
  item.word[kSupplyAmount] = kind->coinFactor * handfuls;
  item.word[kSupplyKnown] = 0;
  item.word[kSupplyHealth] = 0;
  item.word[kSupplyBurden] = item.word[kSupplyAmount];
}

void GenerateNecklace(Item& item) {
  GenerateJewel(item, "Unknown necklace", 2, NecklaceKindOf(item.id));
}

void GenerateRing(Item& item) { GenerateJewel(item, "Uknown ring", 1, RingKindOf(item.id)); }

void GeneratePotion(Item& item, PotionCurse curse) {
  EnsureValidId(item, kPotion);
  item.word[kPotionLevel] = DungeonDifficulty(0);
  item.word[kPotionEvaluated] = 0;
  int cursed = 0;
  // With any other PotionCurse value the potion is never cursed, and no curse draw is made.
  if (curse == PotionCurse::kMayBeCursed) cursed = PercentChance(kCurseChance) ? 1 : 0;
  item.word[kPotionCursed] = cursed;
  item.word[kPotionEffect] = RandomRange(1, kPotionEffectCount);
  // The magnitude is 1..level and is negated after its draw when cursed, so level 5 with a draw of
  // 3 gives -3.
  item.word[kPotionMagnitude] = RandomRange(1, item.word[kPotionLevel]);
  item.word[kPotionBurden] = 2;
  if (cursed) item.word[kPotionMagnitude] = -item.word[kPotionMagnitude];
  SetItemName(item, PotionNameOf(item.id));
}

void GenerateWand(Item& item) {
  item.category = kWand;
  // The id passed in is ignored, and every wand gets id 501.
  item.id = 501;
  item.word[kWandLevel] = DungeonDifficulty(0);
  item.word[kWandEvaluated] = 0;
  // Damage and charges are drawn independently, each from 1 up to the depth-scaled chance.
  item.word[kWandDamage] = RandomRange(1, DepthScaledChance());
  item.word[kWandCharges] = RandomRange(1, DepthScaledChance());
  item.word[kWandBurden] = 1;
  SetItemName(item, "Wand");
}

void GenerateWeapon(Item& item, bool cursed) {
  item.category = kWeapon;
  EnsureValidId(item, kWeapon);
  item.word[kWeaponLevel] = DungeonDifficulty(0);
  item.word[kWeaponEvaluated] = 0;
  item.word[kWeaponCursed] = cursed;
  item.word[kWeaponToHitMod] = 0;
  item.word[kWeaponDamageMod] = 0;
  // The to-hit modifier is drawn before the damage modifier. Each has its own chance and is
  // 1..depth when it comes up.
  if (PercentChance(DepthScaledChance())) item.word[kWeaponToHitMod] = RandomRange(1, level.depth);
  if (PercentChance(DepthScaledChance())) item.word[kWeaponDamageMod] = RandomRange(1, level.depth);
  if (cursed) {
    item.word[kWeaponToHitMod] = -item.word[kWeaponToHitMod];
    item.word[kWeaponDamageMod] = -item.word[kWeaponDamageMod];
  }
  FillWeaponKind(item, *WeaponKindOf(item.id));
}

void FillWeaponKind(Item& weapon, const WeaponKind& kind) {
  weapon.word[kWeaponHands] = kind.hands;
  weapon.word[kWeaponDamage] = kind.damage;
  weapon.word[kWeaponStrength] = kind.strengthRequired;
  // The skill is stored as a code, which WeaponSkillName later looks up counting from 1.
  weapon.word[kWeaponSkill] = WeaponCode(kind.skill);
  weapon.word[kWeaponBurden] = kind.burden;
  SetItemName(weapon, kind.name);
}

void GenerateArmor(Item& item, bool cursed) {
  GenerateProtection(item, cursed, kArmor, kArmorDefenseMod, kArmorDefenseMagic, 10);
}

void GenerateShield(Item& item, bool cursed) {
  GenerateProtection(item, cursed, kShield, kShieldDefenseMod, kShieldDefenseMagic, 1);
}

void GenerateLight(Item& item) {
  item.category = kLight;
  EnsureValidId(item, kLight);
  const LightKind* kind = LightKindOf(item.id);
  // Turns are the kind's factor times 100..500, so a factor of 2 gives 200..1000.
  const int draw = RandomRange(100, 500);
  item.word[kLightTurns] = kind->turnsFactor * draw;
  item.word[kLightRadius] = kind->radius;
  item.word[kLightBurden] = kind->burden;
  SetItemName(item, kind->name);
}

void GenerateAmmo(Item& item) {
  item.category = kAmmo;
  EnsureValidId(item, kAmmo);
  // Ammunition always comes in stacks of 10..20 with a burden of 1.
  item.word[kAmmoCount] = RandomRange(10, 20);
  item.word[kAmmoBurden] = 1;
  SetItemName(item, AmmoNameOf(item.id));
}

void GenerateScroll(Item& item) {
  item.category = kScroll;
  EnsureValidId(item, kScroll);
  item.word[kScrollLevel] = DungeonDifficulty(0);
  item.word[kScrollEvaluated] = 0;
  // The power is 1..level plus 10, so level 3 gives 11..13.
  item.word[kScrollPower] = RandomRange(1, item.word[kScrollLevel]) + 10;
  item.word[kScrollBurden] = 0;
  SetItemName(item, "Scroll");
}
