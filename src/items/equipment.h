// Equipment: which item may go into which slot, and the magic of worn rings and necklaces.
#pragma once

#include <string>

#include "core/records.h"

constexpr int kEquipmentSlots = 7;  // 1 right hand .. 7 light, as the inventory shows them

// Slots 4..6 (the two rings and the neck) hold the jewellery whose magic works while worn.
constexpr bool IsJewelSlot(int number) { return number >= 4 && number <= 6; }

// The equipment slot of a slot key 1..7, or nullptr for any other number.
Item* EquipmentSlot(int number);
// The label the inventory screen shows in front of slot 1..7 ("1 Right hand: ", ...).
const char* EquipmentLabel(int number);

// The hand a hand item can go into: 1 right, 2 left, 0 none.
int FreeHand(const Item& item);
// The wield/wear command on one pack item. Returns the refusal to show, empty when it went on
// (or when the item is nothing one wears).
std::string WieldItem(Item& packItem);
// Takes a slot's item off into the given empty pack slot, unless a curse holds it; returns the
// refusal then, otherwise an empty text.
std::string RemoveItem(Item& slotItem, Item& packItem);
// The evaluate command on equipment slot 1..7: an unevaluated item there is evaluated, and a worn
// ring or necklace whose effect becomes known starts to work. Returns the refusal to show.
std::string EvaluateWorn(int number);
// Adds (or takes away) a ring's or necklace's modifier on its effect's target.
void ApplyMagicEffect(const Item& item);
void RemoveMagicEffect(const Item& item);
