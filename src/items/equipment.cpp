// Wielding, wearing and removing, and the magic effects that worn rings and necklaces add.
#include "items/equipment.h"

#include "character/derived.h"
#include "items/catalogue.h"
#include "items/evaluation.h"

namespace {

struct SlotInfo {
  Item Character::*field;
  const char* label;
};
constexpr SlotInfo kSlots[kEquipmentSlots] = {
    {&Character::rightHand, "1 Right hand: "}, {&Character::leftHand, "2 Left hand: "},
    {&Character::armor, "3 Armor: "},          {&Character::ringRight, "4 Ring Right: "},
    {&Character::ringLeft, "5 Ring Left: "},   {&Character::neck, "6 Neck: "},
    {&Character::light, "7 Light: "},
};

// Targets of the MagicEffect codes that are not skill modifiers; the skill codes 7..25 map to
// the skill modifiers in record order.
constexpr int kFirstSkillEffect = 7;
constexpr int kLastSkillEffect = 25;
constexpr int kStrengthEffect = 1;
constexpr int kEnduranceEffect = 2;
constexpr int32_t Character::*kAttributeTargets[] = {
    &Character::strengthMod, &Character::enduranceMod,    &Character::dexterityMod,
    &Character::agilityMod,  &Character::intelligenceMod, &Character::visionMod,
};
constexpr int32_t Character::*kCombatTargets[] = {
    &Character::armorMod,        &Character::defenseMod,     &Character::toHitMod,
    &Character::magicDefenseMod, &Character::magicAttackMod, &Character::damageMod,
};

// The Character field a MagicEffect code works on, or nullptr for a code outside 1..31.
int32_t* MagicEffectTarget(int code) {
  if (code >= kFirstSkillEffect && code <= kLastSkillEffect) {
    return &hero.skillMods[code - kFirstSkillEffect];
  }
  if (const auto* field = KindEntry(kAttributeTargets, code, kStrengthEffect)) {
    return &(hero.*(*field));
  }
  if (const auto* field = KindEntry(kCombatTargets, code, kLastSkillEffect + 1)) {
    return &(hero.*(*field));
  }
  return nullptr;
}

void ChangeMagicEffect(const Item& item, int sign) {
  if (item.category != kNecklace && item.category != kRing) return;
  const int code = item.word[kJewelEffect];
  int32_t* target = MagicEffectTarget(code);
  if (target == nullptr) return;
  *target += sign * item.word[kJewelMagicMod];
  if (code == kStrengthEffect || code == kEnduranceEffect) RecomputeMaxHp();
}

bool IsTwoHanded(const Item& item) {
  return item.category == kWeapon && item.word[kWeaponHands] == 2;
}

// Moving into an empty slot copies the record and empties the place it came from.
void MoveInto(Item& slot, Item& from) {
  slot = from;
  ClearItem(from);
}

// A ring or necklace just put on: wearing reveals a curse, and a known effect starts to work.
void PutOnJewel(Item& worn) {
  if (worn.word[kJewelCursed] == 1) worn.word[kJewelEvaluated] = 1;
  if (worn.word[kJewelEvaluated] == 1) ApplyMagicEffect(worn);
}

// The one-item slots (neck, armor): an empty slot takes the item, an uncursed occupant is
// exchanged for it, a cursed one stays. True when the item went on.
bool PutIntoSingleSlot(Item& slot, Item& packItem, int cursedWord) {
  if (slot.category == 0) {
    MoveInto(slot, packItem);
  } else if (slot.word[cursedWord] != 1) {
    SwapItems(slot, packItem);
  } else {
    return false;
  }
  return true;
}

std::string WearNecklace(Item& packItem) {
  Item& neck = hero.neck;
  // The necklace that comes off takes its effect with it.
  const bool exchanged = neck.category != 0 && neck.word[kJewelCursed] != 1;
  if (exchanged && neck.word[kJewelEvaluated] == 1) RemoveMagicEffect(neck);
  if (!PutIntoSingleSlot(neck, packItem, kJewelCursed)) return "Cannot remove cursed necklace.";
  PutOnJewel(neck);
  return "";
}

std::string WearRing(Item& packItem) {
  Item* slot = nullptr;
  if (hero.ringRight.category == 0) {
    slot = &hero.ringRight;
  } else if (hero.ringLeft.category == 0) {
    slot = &hero.ringLeft;
  } else {
    return "No free hands to wear ring.";
  }
  MoveInto(*slot, packItem);
  PutOnJewel(*slot);
  return "";
}

// Puts a hand item into the hand FreeHand names; returns the hand, or nullptr when none is free.
Item* TakeInHand(Item& packItem) {
  const int hand = FreeHand(packItem);
  if (hand == 0) return nullptr;
  Item& slot = hand == 1 ? hero.rightHand : hero.leftHand;
  MoveInto(slot, packItem);
  return &slot;
}

// Weapons, armor and shields: the character's own strength decides, never its modifier.
bool StrongEnough(const Item& item, int strengthWord) {
  return hero.strength >= item.word[strengthWord];
}

// Weapons, armor and shields keep their cursed word in the same place; wearing reveals it.
static_assert(kWeaponCursed == kArmorCursed && kWeaponEvaluated == kArmorEvaluated);
void RevealCurse(Item& worn) {
  if (worn.word[kWeaponCursed] == 1) worn.word[kWeaponEvaluated] = 1;
}

// Weapons and shields: strong enough, then a free hand, and a curse shows once it is held.
// The refusals are built by appending: GCC 12 at -O3 warns falsely about a literal + std::string.
std::string WieldInHand(Item& packItem, int strengthWord, const char* what) {
  std::string refusal;
  if (!StrongEnough(packItem, strengthWord)) {
    return refusal.append("Not enough strength to wield ").append(what).append(".");
  }
  Item* hand = TakeInHand(packItem);
  if (hand == nullptr) return refusal.append("No free hands to wield ").append(what).append(".");
  RevealCurse(*hand);
  return refusal;
}

std::string WieldWeapon(Item& packItem) { return WieldInHand(packItem, kWeaponStrength, "weapon"); }

std::string WieldShield(Item& packItem) { return WieldInHand(packItem, kArmorStrength, "shield"); }

std::string WieldWand(Item& packItem) {
  if (TakeInHand(packItem) == nullptr) return "No free hands to wield wand.";
  return "";
}

std::string WearArmor(Item& packItem) {
  if (!StrongEnough(packItem, kArmorStrength)) return "Not enough strength to wield armor.";
  if (!PutIntoSingleSlot(hero.armor, packItem, kArmorCursed)) return "Cannot remove cursed armor.";
  RevealCurse(hero.armor);
  return "";
}

std::string CarryLight(Item& packItem) {
  if (hero.light.category == 0) {
    MoveInto(hero.light, packItem);
  } else {
    SwapItems(hero.light, packItem);
  }
  return "";
}

}  // namespace

Item* EquipmentSlot(int number) {
  const SlotInfo* slot = KindEntry(kSlots, number, 1);
  return slot ? &(hero.*(slot->field)) : nullptr;
}

const char* EquipmentLabel(int number) {
  const SlotInfo* slot = KindEntry(kSlots, number, 1);
  return slot ? slot->label : "";
}

int FreeHand(const Item& item) {
  const bool rightHeld = hero.rightHand.category > 0;
  const bool leftHeld = hero.leftHand.category > 0;
  if (rightHeld && leftHeld) return 0;
  if (IsTwoHanded(item) && (rightHeld || leftHeld)) return 0;
  if (!rightHeld) return IsTwoHanded(hero.leftHand) ? 0 : 1;
  return IsTwoHanded(hero.rightHand) ? 0 : 2;
}

std::string WieldItem(Item& packItem) {
  // Supplies, potions, ammunition and scrolls are not worn.
  struct Wield {
    int category;
    std::string (*put)(Item& packItem);
  };
  constexpr Wield kWields[] = {
      {kNecklace, WearNecklace}, {kRing, WearRing},   {kWand, WieldWand},
      {kWeapon, WieldWeapon},    {kArmor, WearArmor}, {kShield, WieldShield},
      {kLight, CarryLight},
  };
  for (const Wield& wield : kWields) {
    if (wield.category == packItem.category) return wield.put(packItem);
  }
  return "";
}

std::string RemoveItem(Item& slotItem, Item& packItem) {
  constexpr const char* kCursedRefusal = "Item is cursed and cannot be removed.";
  switch (slotItem.category) {
    case kNecklace:
    case kRing:
      if (slotItem.word[kJewelCursed] == 1) return kCursedRefusal;
      if (slotItem.word[kJewelEvaluated] == 1) RemoveMagicEffect(slotItem);
      MoveInto(packItem, slotItem);
      break;
    case kWeapon:
    case kArmor:
    case kShield:
      if (slotItem.word[kWeaponCursed] == 1) return kCursedRefusal;
      MoveInto(packItem, slotItem);
      break;
    case kWand:
    case kLight:
      MoveInto(packItem, slotItem);
      break;
    default:
      break;
  }
  return "";
}

std::string EvaluateWorn(int number) {
  Item* worn = EquipmentSlot(number);
  if (worn == nullptr || IsEvaluated(*worn) != 0) return "";
  const std::string refusal = EvaluateItem(*worn);
  // A worn ring or necklace starts to work the moment its effect is known.
  if (IsJewelSlot(number) && IsEvaluated(*worn) == 1) ApplyMagicEffect(*worn);
  return refusal;
}

void ApplyMagicEffect(const Item& item) { ChangeMagicEffect(item, +1); }

void RemoveMagicEffect(const Item& item) { ChangeMagicEffect(item, -1); }
