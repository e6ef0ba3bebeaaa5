// The loudness of the character's load: the burden of worn and carried items, halved or not.
#include "actions/loudness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "core/records.h"
#include "support/fixtures.h"

namespace {

using LoudnessTest = GameTest;

// Every word starts at 1000, so a word other than burdenWord that Loudness read would push the
// result far above the expected value.
Item Carried(int category, int burdenWord, int burden) {
  Item item{};
  item.category = category;
  for (int& word : item.word) word = 1000;  // only the burden word may count
  item.word[burdenWord] = burden;
  return item;
}

struct LoudnessCase {
  const char* what;
  std::function<void()> load;
  int base;
  int expected;
};

// An empty load gives base + 8, so each expected value is base + 8 + the counted burdens: armor 7
// gives 15, a left shield of 2 with base 4 gives 14, and pack burdens 1..11 sum to 66. A shield in
// the armor slot, a weapon or armor in a hand, rings, the necklace, the light slot and pack slot
// 26 add nothing. With half burden, 11 halves to 6 and 9 to 4.
TEST_F(LoudnessTest, LoudnessSumsTheBurdenOfWornAndCarriedItems) {
  const std::vector<LoudnessCase> cases = {
      {"nothing carried", [] {}, 0, 8},
      {"a hit", [] {}, 12, 20},
      {"armor worn", [] { hero.armor = Carried(kArmor, 8, 7); }, 0, 15},
      {"a shield in the armor slot", [] { hero.armor = Carried(kShield, 8, 7); }, 0, 8},
      {"shield right", [] { hero.rightHand = Carried(kShield, 8, 3); }, 0, 11},
      {"shield left", [] { hero.leftHand = Carried(kShield, 8, 2); }, 4, 14},
      {"light right", [] { hero.rightHand = Carried(kLight, 2, 2); }, 0, 10},
      {"light left", [] { hero.leftHand = Carried(kLight, 2, 1); }, 0, 9},
      {"weapon in hand", [] { hero.rightHand = Carried(kWeapon, 9, 5); }, 0, 8},
      {"armor in a hand", [] { hero.leftHand = Carried(kArmor, 8, 5); }, 0, 8},
      {"rings, necklace, light slot",
       [] {
         hero.ringLeft = Carried(kRing, 7, 1);
         hero.ringRight = Carried(kRing, 7, 1);
         hero.neck = Carried(kNecklace, 7, 2);
         hero.light = Carried(kLight, 2, 2);
       },
       0, 8},
      {"one pack item of each category",
       [] {
         hero.pack[0] = Carried(kSupply, 3, 1);
         hero.pack[1] = Carried(kNecklace, 7, 2);
         hero.pack[2] = Carried(kPotion, 5, 3);
         hero.pack[3] = Carried(kRing, 7, 4);
         hero.pack[4] = Carried(kWand, 4, 5);
         hero.pack[5] = Carried(kWeapon, 9, 6);
         hero.pack[6] = Carried(kArmor, 8, 7);
         hero.pack[7] = Carried(kLight, 2, 8);
         hero.pack[8] = Carried(kAmmo, 1, 9);
         hero.pack[9] = Carried(kShield, 8, 10);
         hero.pack[25] = Carried(kScroll, 3, 11);
       },
       0, 8 + 66},
      {"the unused slot 26", [] { hero.pack[26] = Carried(kWeapon, 9, 9); }, 0, 8},
      {"half burden, 11 halves to 6",
       [] {
         hero.halfBurden = 1;
         hero.pack[0] = Carried(kAmmo, 1, 3);
       },
       0, 6},
      {"half burden, 9 halves to 4",
       [] {
         hero.halfBurden = 1;
         hero.pack[0] = Carried(kAmmo, 1, 1);
       },
       0, 4},
  };
  for (const LoudnessCase& c : cases) {
    // Zeroing the character before each load keeps one case's items from counting in the next.
    std::memset(&hero, 0, sizeof hero);
    c.load();
    EXPECT_EQ(Loudness(c.base), c.expected) << c.what;
  }
}

}  // namespace
