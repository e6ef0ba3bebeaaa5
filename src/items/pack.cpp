// Pack letters, picking up and the ammunition that missile weapons take from the pack.
#include "items/pack.h"

#include "audio/sound.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "presentation/messages.h"

namespace {

constexpr int kPackLetters = 26;  // slot 26 exists in the record but is never used

// The lowest pack slot holding a stack of this ammunition, or -1.
int AmmoSlot(int weaponId) {
  const int ammoId = AmmoIdFor(weaponId);
  if (ammoId == 0) return -1;
  for (int slot = 0; slot < kPackLetters; ++slot) {
    if (hero.pack[slot].category == kAmmo && hero.pack[slot].id == ammoId) return slot;
  }
  return -1;
}

}  // namespace

int FirstEmptyPackSlot() {
  for (int slot = 0; slot < kPackLetters; ++slot) {
    if (hero.pack[slot].category == 0) return slot;
  }
  return -1;
}

void PickUpItem() {
  if (!InGridBounds(hero.x, hero.y)) return;
  Item& floor = level.floorItems[Cell(hero.x, hero.y)];
  if (floor.category < 1) return;
  const int slot = FirstEmptyPackSlot();
  if (slot == -1) {
    ShowMessage("No empty inventory slots.");
    return;
  }
  SwapItems(hero.pack[slot], floor);
  ClearItem(floor);
  ShowMessage("Added " + ItemName(hero.pack[slot]) + " to pack.");
  PlaySoundEffect(kZipperSound);
}

int HasAmmoFor(int weaponId) { return AmmoSlot(weaponId) >= 0 ? 1 : 0; }

void UseAmmoFor(int weaponId) {
  const int slot = AmmoSlot(weaponId);
  if (slot < 0) return;
  Item& stack = hero.pack[slot];
  stack.word[kAmmoCount] -= 1;
  if (stack.word[kAmmoCount] <= 0) ClearItem(stack);
}
