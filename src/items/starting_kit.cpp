// The starting kit: a hunk of meat, a torch, a harmless potion, a teleport scroll, armor, weapon.
#include "items/starting_kit.h"

#include <string>

#include "character/roll.h"
#include "core/dice.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "items/generators.h"

namespace {

constexpr int kMeatId = 101;
constexpr int kTorchId = 52;
constexpr int kTeleportScrollId = 1022;
constexpr int kStartingScrollBurden = 2;  // heavier than any scroll found in the dungeon

}  // namespace

void GiveStartingKit() {
  Item& food = hero.pack[0];
  ClearItem(food);
  food.category = kSupply;
  food.id = kMeatId;
  GenerateSupply(food);
  food.word[kSupplyKnown] = 1;

  // The torch stays in the pack: the character starts with nothing lit.
  Item& torch = hero.pack[1];
  ClearItem(torch);
  torch.category = kLight;
  torch.id = kTorchId;
  GenerateLight(torch);

  Item& potion = hero.pack[2];
  ClearItem(potion);
  potion.category = kPotion;
  potion.id = RandomRange(301, 308);
  GeneratePotion(potion, PotionCurse::kNeverCursed);
  potion.word[kPotionEvaluated] = 1;
  potion.word[kPotionCursed] = 0;

  // Made by hand rather than by the scroll generator: already known, without power, and with
  // whatever name bytes the slot held.
  Item& scroll = hero.pack[3];
  ClearItem(scroll);
  scroll.category = kScroll;
  scroll.id = kTeleportScrollId;
  scroll.word[kScrollLevel] = DungeonDifficulty(0);
  scroll.word[kScrollEvaluated] = 1;
  scroll.word[kScrollPower] = 0;
  scroll.word[kScrollBurden] = kStartingScrollBurden;

  std::string previewName;
  ClearItem(hero.armor);
  hero.armor.category = kArmor;
  hero.armor.id = StartingArmorKind(previewName);
  GenerateArmor(hero.armor, false);
  hero.armor.word[kArmorEvaluated] = 1;

  ClearItem(hero.rightHand);
  hero.rightHand.category = kWeapon;
  hero.rightHand.id = StartingWeaponKind(previewName);
  GenerateWeapon(hero.rightHand, false);
  hero.rightHand.word[kWeaponEvaluated] = 1;

  ClearItem(hero.leftHand);
}
