// The starting kit: what each slot receives and which slots are left alone.
#include "items/starting_kit.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/random.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "support/fixtures.h"

namespace {

class StartingKitTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A rolled character whose best skill is melee, as a new game has it.
    hero.strength = 60;
    hero.skills[kMeleeSkill] = 50;
    hero.skills[kSwordSkill] = 40;
  }
};

TEST_F(StartingKitTest, FillsPackSlotsAToDAndTheBodySlots) {
  hero.leftHand.category = kShield;
  hero.leftHand.id = 801;
  GiveStartingKit();

  const Item& food = hero.pack[0];
  EXPECT_EQ(food.category, kSupply);
  EXPECT_EQ(food.id, 101);
  EXPECT_EQ(ItemName(food), "Hunk of meat");
  EXPECT_EQ(food.word[kSupplyKnown], 1);
  EXPECT_EQ(food.word[kSupplyHealth], 25);

  // The torch is carried unlit: the light slot stays empty.
  const Item& torch = hero.pack[1];
  EXPECT_EQ(torch.category, kLight);
  EXPECT_EQ(torch.id, 52);
  EXPECT_EQ(ItemName(torch), "Torch");
  EXPECT_EQ(torch.word[kLightRadius], 1);
  EXPECT_GE(torch.word[kLightTurns], 500);
  EXPECT_LE(torch.word[kLightTurns], 2500);
  EXPECT_EQ(hero.light.category, kNoItem);

  const Item& potion = hero.pack[2];
  EXPECT_EQ(potion.category, kPotion);
  EXPECT_GE(potion.id, 301);
  EXPECT_LE(potion.id, 308);
  EXPECT_EQ(potion.word[kPotionEvaluated], 1);
  EXPECT_EQ(potion.word[kPotionCursed], 0);

  // The catalogue's names, not the preview's ("Longknife", "Leather Armor").
  EXPECT_EQ(hero.rightHand.category, kWeapon);
  EXPECT_EQ(hero.rightHand.id, 605);
  EXPECT_EQ(ItemName(hero.rightHand), "Long Knife");
  EXPECT_EQ(hero.rightHand.word[kWeaponEvaluated], 1);
  EXPECT_EQ(hero.rightHand.word[kWeaponCursed], 0);
  EXPECT_EQ(hero.rightHand.word[kWeaponDamage], 6);
  EXPECT_EQ(hero.armor.category, kArmor);
  EXPECT_EQ(hero.armor.id, 701);
  EXPECT_EQ(std::string(hero.armor.name), " Leather Armor");
  EXPECT_EQ(hero.armor.word[kArmorEvaluated], 1);
  EXPECT_EQ(hero.armor.word[kArmorAc], 2);

  EXPECT_EQ(hero.leftHand.category, kNoItem);
  EXPECT_EQ(hero.leftHand.id, 0);

  // The kit is made before the first level, at depth 0, so every drawn item level is 1.
  EXPECT_EQ(potion.word[kPotionLevel], 1);
  EXPECT_EQ(hero.pack[3].word[kScrollLevel], 1);
  EXPECT_EQ(hero.rightHand.word[kWeaponLevel], 1);
  EXPECT_EQ(hero.armor.word[kArmorLevel], 1);
}

TEST_F(StartingKitTest, TeleportScrollIsMadeByHandAndKeepsTheOldNameBytes) {
  level.depth = 3;
  level.timesLeft[2] = 4;
  std::strcpy(hero.pack[3].name, "Old name");
  hero.pack[3].word[9] = 77;
  GiveStartingKit();
  const Item& scroll = hero.pack[3];
  EXPECT_EQ(scroll.category, kScroll);
  EXPECT_EQ(scroll.id, 1022);
  EXPECT_EQ(std::string(scroll.name), "Old name");
  EXPECT_GE(scroll.word[kScrollLevel], 1 + 4);
  EXPECT_LE(scroll.word[kScrollLevel], 12 + 4);
  EXPECT_EQ(scroll.word[kScrollEvaluated], 1);
  EXPECT_EQ(scroll.word[kScrollPower], 0);
  EXPECT_EQ(scroll.word[kScrollBurden], 2);
  EXPECT_EQ(scroll.word[9], 0);
}

TEST_F(StartingKitTest, PotionIsNeverCursed) {
  // Deep enough that a cursed potion would be common; ten in a hundred would be cursed.
  level.depth = 10;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    SeedRandom(seed);
    GiveStartingKit();
    ASSERT_EQ(hero.pack[2].word[kPotionCursed], 0) << "seed " << seed;
    ASSERT_GT(hero.pack[2].word[kPotionMagnitude], 0) << "seed " << seed;
    ASSERT_EQ(hero.pack[2].word[kPotionEvaluated], 1) << "seed " << seed;
  }
}

TEST_F(StartingKitTest, LeavesEveryOtherSlotAlone) {
  hero.pack[4].category = kRing;
  hero.pack[4].id = 401;
  hero.ringRight.category = kRing;
  hero.neck.category = kNecklace;
  hero.light.category = kLight;
  hero.light.id = 51;
  hero.recoveryMod = 3;
  GiveStartingKit();
  EXPECT_EQ(hero.pack[4].id, 401);
  EXPECT_EQ(hero.ringRight.category, kRing);
  EXPECT_EQ(hero.neck.category, kNecklace);
  EXPECT_EQ(hero.light.id, 51);
  EXPECT_EQ(hero.recoveryMod, 3);
}

}  // namespace
