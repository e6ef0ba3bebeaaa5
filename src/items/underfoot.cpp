// Collecting what the character stands on, and the line and chime that tell of it.
#include "items/underfoot.h"

#include <string>

#include "audio/sound.h"
#include "character/derived.h"
#include "core/records.h"
#include "core/treasures.h"
#include "items/catalogue.h"
#include "presentation/messages.h"

namespace {

constexpr int kSomeCoins = 104;
constexpr int kBagOfCoins = 105;

// The line for a staircase underfoot when no item lies on it.
struct StairsLine {
  int tileKind;
  const char* text;
};
constexpr StairsLine kStairsLines[] = {{kDownStairs, "Stairs down"}, {kUpStairs, "Stairs up"}};

// The effect played when something is collected, by a range of kind codes.
struct PickupSound {
  int firstCode;
  int lastCode;
  int effect;
};
constexpr PickupSound kPickupSounds[] = {{kCrownOnFloor, kWhiteOrbOnFloor, kUseItemSound},
                                         {kSomeCoins, kBagOfCoins, kCoinSound}};

void CollectTreasure(Item& floor, const Treasure& treasure) {
  hero.*treasure.found = 1;
  hero.*treasure.modifier += kTreasureBonus;
  GrantExperience(kTreasureExperience);
  floor.category = kNoItem;
}

void CollectCoins(Item& floor) {
  const int amount = floor.word[kSupplyAmount];
  hero.coins += amount;
  GrantExperience(amount);
  ClearItem(floor);
}

}  // namespace

int CheckUnderfoot() {
  const int cell = Cell(hero.x, hero.y);
  Item& floor = level.floorItems[cell];
  if (floor.category > 0) {
    const int code = ItemKindCode(floor);
    const std::string text = ItemName(floor);
    for (const Treasure& treasure : kTreasures) {
      if (treasure.code == code) CollectTreasure(floor, treasure);
    }
    if (code == kSomeCoins || code == kBagOfCoins) CollectCoins(floor);
    ShowMessage(text);
    return code;
  }
  for (const StairsLine& stairs : kStairsLines) {
    if (level.tiles[cell] == stairs.tileKind) ShowMessage(stairs.text);
  }
  return 0;
}

void PlayPickupSound(int code) {
  for (const PickupSound& sound : kPickupSounds) {
    if (code >= sound.firstCode && code <= sound.lastCode) PlaySoundEffect(sound.effect);
  }
}
