// The loudness of the character's actions, summed from the burden of its load.
#include "actions/loudness.h"

#include <iterator>

#include "core/random.h"
#include "core/records.h"
#include "items/catalogue.h"

namespace {

constexpr int kQuietest = 8;  // the noise of a character carrying nothing
constexpr int kNoWord = -1;

// Index into Item::word of the burden of each category 0..11; -1 where a category has none.
constexpr int kBurdenWord[12] = {
    kNoWord,       kSupplyBurden, kJewelBurden, kPotionBurden, kJewelBurden, kWandBurden,
    kWeaponBurden, kArmorBurden,  kLightBurden, kAmmoBurden,   kArmorBurden, kScrollBurden,
};

int Burden(const Item& item) {
  if (item.category < 0 || item.category >= static_cast<int>(std::size(kBurdenWord))) return 0;
  const int word = kBurdenWord[item.category];
  return word == kNoWord ? 0 : item.word[word];
}

// The burden an equipment slot adds when it holds one of the given categories.
int BurdenIf(const Item& item, int category) {
  return item.category == category ? Burden(item) : 0;
}

}  // namespace

int Loudness(int base) {
  int n = base + kQuietest;
  n += BurdenIf(hero.armor, kArmor);
  n += BurdenIf(hero.rightHand, kShield);
  n += BurdenIf(hero.leftHand, kShield);
  n += BurdenIf(hero.rightHand, kLight);
  n += BurdenIf(hero.leftHand, kLight);
  for (int slot = 0; slot <= 25; ++slot) {
    if (hero.pack[slot].category > 0) n += Burden(hero.pack[slot]);
  }
  if (hero.halfBurden != 0) n = RoundHalfEven(n / 2.0);
  return n;
}
