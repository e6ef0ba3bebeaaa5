// Equipment: which item may go into which slot, and the magic of worn rings and necklaces.
#pragma once

#include "core/records.h"

constexpr int kEquipmentSlots = 7;  // 1 right hand .. 7 light, as the inventory shows them

// The equipment slot of a slot key 1..7, or nullptr for any other number.
Item* EquipmentSlot(int number);
// The label the inventory screen shows in front of slot 1..7 ("1 Right hand: ", ...).
const char* EquipmentLabel(int number);

// The hand a hand item can go into: 1 right, 2 left, 0 none.
int FreeHand(const Item& item);
// The wield/wear command on one pack item.
void WieldItem(Item& packItem);
// Takes a slot's item off into the given empty pack slot, unless a curse holds it.
void RemoveItem(Item& slotItem, Item& packItem);
// Adds (or takes away) a ring's or necklace's modifier on its effect's target.
void ApplyMagicEffect(const Item& item);
void RemoveMagicEffect(const Item& item);
