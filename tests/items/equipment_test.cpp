// Wielding, wearing and removing: hands, strength, curses and the magic of worn jewellery.
#include "items/equipment.h"

#include <gtest/gtest.h>

#include <cstring>

#include "items/catalogue.h"
#include "items/item_test_support.h"

namespace {

// Builds a weapon from its kind in kWeaponKinds, indexed from id 601, so the id must lie in
// 601..649. Only the hands, strength and curse words are set, which the wield checks read.
Item Weapon(int id, int cursed = 0) {
  const WeaponKind& kind = kWeaponKinds[id - 601];
  return MakeItem(kWeapon, id, kind.name,
                  {{kWeaponHands, kind.hands},
                   {kWeaponStrength, kind.strengthRequired},
                   {kWeaponCursed, cursed}});
}

// Shields and armor share kArmorKinds. Shield ids count from 801 and armor ids from 701 into the
// same kinds, taking the shield or the armor name.
Item Shield(int id, int cursed = 0) {
  const ArmorKind& kind = kArmorKinds[id - 801];
  return MakeItem(
      kShield, id, kind.shieldName,
      {{kArmorAc, kind.ac}, {kArmorStrength, kind.strengthRequired}, {kArmorCursed, cursed}});
}

Item Armor(int id, int cursed = 0) {
  const ArmorKind& kind = kArmorKinds[id - 701];
  return MakeItem(
      kArmor, id, kind.armorName,
      {{kArmorAc, kind.ac}, {kArmorStrength, kind.strengthRequired}, {kArmorCursed, cursed}});
}

// Rings always get id 401 and necklaces 201. Every jewel is marked magic, and its effect, magic
// mod, evaluated and cursed words come from the arguments.
Item Jewel(int category, int effect, int mod, int evaluated, int cursed = 0) {
  return MakeItem(category, category == kRing ? 401 : 201,
                  category == kRing ? "Ruby Ring" : "Ruby Necklace",
                  {{kJewelEffect, effect},
                   {kJewelMagicMod, mod},
                   {kJewelEvaluated, evaluated},
                   {kJewelCursed, cursed},
                   {kJewelMagic, 1}});
}

class EquipmentTest : public ItemTest {
 protected:
  // A base strength of 300 meets the requirement of every kind these tests wield, unless a test
  // lowers it. With endurance 50, the endurance-ring test expects max HP 350 with no ring worn.
  void SetUp() override {
    ItemTest::SetUp();
    hero.strength = 300;
    hero.endurance = 50;
  }
  // Wields pack letter a and returns the refusal it showed, if any.
  std::string Wield(const Item& item) {
    // WieldItem works on a pack slot. On success it empties the slot or puts the exchanged item
    // there, and on refusal it leaves the item, so the tests read the outcome back from pack[0].
    hero.pack[0] = item;
    return WieldItem(hero.pack[0]);
  }
};

}  // namespace

TEST_F(EquipmentTest, HandsForWeaponsShieldsAndWands) {
  // The one-handed dagger in the right hand leaves the left free, so the shield goes there and its
  // pack slot is emptied.
  hero.rightHand = Weapon(604);  // dagger
  EXPECT_EQ(Wield(Shield(801)), "");
  EXPECT_EQ(hero.leftHand.id, 801);
  EXPECT_EQ(hero.pack[0].category, 0);

  ClearItem(hero.leftHand);
  // With the two-handed greatsword the shield is refused and stays in the pack, and the left hand
  // stays empty.
  hero.rightHand = Weapon(614);  // greatsword, two hands
  EXPECT_EQ(Wield(Shield(801)), "No free hands to wield shield.");
  EXPECT_EQ(hero.pack[0].id, 801);
  EXPECT_EQ(hero.leftHand.category, 0);

  ClearItem(hero.rightHand);
  hero.leftHand = MakeItem(kWand, 501, "Wand");
  // The longsword 612 needs both hands, so a wand in one hand already blocks it.
  EXPECT_EQ(Wield(Weapon(612)), "No free hands to wield weapon.");
  EXPECT_EQ(hero.rightHand.category, 0);
  hero.leftHand = Weapon(612);  // a two-handed weapon held in the left hand blocks the right
  EXPECT_EQ(Wield(MakeItem(kWand, 501, "Wand")), "No free hands to wield wand.");

  ClearItem(hero.leftHand);
  EXPECT_EQ(Wield(Weapon(604)), "");
  EXPECT_EQ(hero.rightHand.id, 604);
  // RemoveItem moves the weapon into the named pack slot and empties the hand.
  RemoveItem(hero.rightHand, hero.pack[5]);
  EXPECT_EQ(hero.pack[5].id, 604);
  EXPECT_EQ(hero.rightHand.category, 0);
  EXPECT_EQ(Wield(Shield(802)), "");
  EXPECT_EQ(hero.rightHand.id, 802);  // the right hand is always filled first
  // With the shield in the right hand, the next one-handed weapon takes the left, and a third item
  // finds no hand.
  EXPECT_EQ(Wield(Weapon(601)), "");
  EXPECT_EQ(hero.leftHand.id, 601);
  EXPECT_EQ(Wield(Weapon(602)), "No free hands to wield weapon.");
}

TEST_F(EquipmentTest, StrengthAloneDecidesAndComesBeforeHands) {
  // A strength modifier of 500 does not count. With base strength 119, the halberd's requirement
  // of 120 refuses it, and the plate armor and its shield are refused too.
  hero.strengthMod = 500;
  hero.strength = 119;
  EXPECT_EQ(Wield(Weapon(628)), "Not enough strength to wield weapon.");  // halberd, 120
  EXPECT_EQ(Wield(Armor(707)), "Not enough strength to wield armor.");
  EXPECT_EQ(Wield(Shield(807)), "Not enough strength to wield shield.");
  // Both hands are full, yet the refusal still names strength, so strength is checked before
  // hands.
  hero.rightHand = Weapon(601);
  hero.leftHand = Weapon(601);
  EXPECT_EQ(Wield(Weapon(628)), "Not enough strength to wield weapon.");
  ClearItem(hero.rightHand);
  ClearItem(hero.leftHand);
  // Strength equal to the requirement is enough.
  hero.strength = 120;
  EXPECT_EQ(Wield(Weapon(628)), "");
  EXPECT_EQ(hero.rightHand.id, 628);
}

TEST_F(EquipmentTest, CursedItemsAreRevealedAndKept) {
  // Wielding a cursed item marks it evaluated. RemoveItem then refuses, leaving the hand filled
  // and the target slot empty.
  EXPECT_EQ(Wield(Weapon(604, 1)), "");
  EXPECT_EQ(hero.rightHand.word[kWeaponEvaluated], 1);
  EXPECT_EQ(RemoveItem(hero.rightHand, hero.pack[3]), "Item is cursed and cannot be removed.");
  EXPECT_EQ(hero.rightHand.id, 604);
  EXPECT_EQ(hero.pack[3].category, 0);

  EXPECT_EQ(Wield(Armor(707, 1)), "");
  EXPECT_EQ(hero.armor.word[kArmorEvaluated], 1);
  // Worn cursed armor blocks the exchange. The new armor stays in pack[0] and the cursed armor
  // stays on.
  EXPECT_EQ(Wield(Armor(701)), "Cannot remove cursed armor.");
  EXPECT_EQ(hero.armor.id, 707);
  EXPECT_EQ(hero.pack[0].id, 701);

  EXPECT_EQ(Wield(Shield(803, 1)), "");
  EXPECT_EQ(hero.leftHand.word[kArmorEvaluated], 1);
  EXPECT_EQ(RemoveItem(hero.leftHand, hero.pack[3]), "Item is cursed and cannot be removed.");
}

TEST_F(EquipmentTest, UncursedArmorAndLightsAreExchanged) {
  // Exchanging uncursed armor puts the old piece into the pack slot the new one came from. Lights
  // behave the same, and moving a light into an empty light slot empties the pack slot.
  hero.armor = Armor(702);
  EXPECT_EQ(Wield(Armor(703)), "");
  EXPECT_EQ(hero.armor.id, 703);
  EXPECT_EQ(hero.pack[0].id, 702);
  EXPECT_EQ(Wield(MakeItem(kLight, 52, "Torch")), "");
  EXPECT_EQ(hero.light.id, 52);
  EXPECT_EQ(hero.pack[0].category, 0);
  EXPECT_EQ(Wield(MakeItem(kLight, 51, "Lantern")), "");
  EXPECT_EQ(hero.light.id, 51);
  EXPECT_EQ(hero.pack[0].id, 52);
  // Potions, scrolls, ammo, supplies and an empty item are not wielded at all. WieldItem returns
  // no message and leaves each in pack[0].
  for (Item item : {MakeItem(kPotion, 301, "Red Potion"), MakeItem(kScroll, 1001, "Scroll"),
                    MakeItem(kAmmo, 71, "Bolts"), MakeItem(kSupply, 101, "Hunk of meat"), Item{}}) {
    EXPECT_EQ(Wield(item), "");
    EXPECT_EQ(hero.pack[0].category, item.category);
  }
}

TEST_F(EquipmentTest, RingsFillRightThenLeftAndAreNeverExchanged) {
  // The first ring goes on the right hand and the second on the left. Both evaluated effect-28
  // rings add to the to-hit modifier: 2 + 3 = 5.
  EXPECT_EQ(Wield(Jewel(kRing, 28, 2, 1)), "");
  EXPECT_EQ(Wield(Jewel(kRing, 28, 3, 1)), "");
  EXPECT_EQ(hero.ringRight.word[kJewelMagicMod], 2);
  EXPECT_EQ(hero.ringLeft.word[kJewelMagicMod], 3);
  EXPECT_EQ(hero.toHitMod, 5);
  // A third ring is refused rather than exchanged. The modifier keeps its value and the ring stays
  // in the pack.
  EXPECT_EQ(Wield(Jewel(kRing, 28, 4, 1)), "No free hands to wear ring.");
  EXPECT_EQ(hero.toHitMod, 5);
  EXPECT_EQ(hero.pack[0].word[kJewelMagicMod], 4);
}

TEST_F(EquipmentTest, NecklaceExchangeMovesTheEffects) {
  // The worn necklace's effect is applied directly, so the exchange has an effect to take off:
  // effect 27 adds 6 to the defence modifier.
  hero.neck = Jewel(kNecklace, 27, 6, 1);
  ApplyMagicEffect(hero.neck);
  EXPECT_EQ(hero.defenseMod, 6);
  hero.pack[4] = Jewel(kNecklace, 30, 5, 1);
  // The exchange takes the old necklace's effect off before applying the new one, and the old
  // necklace goes back into pack[4].
  WieldItem(hero.pack[4]);
  EXPECT_EQ(hero.neck.word[kJewelEffect], 30);
  EXPECT_EQ(hero.pack[4].word[kJewelEffect], 27);
  EXPECT_EQ(hero.defenseMod, 0);
  EXPECT_EQ(hero.magicAttackMod, 5);

  // An unevaluated necklace adds nothing when put on.
  hero.pack[4] = Jewel(kNecklace, 31, 9, 0);
  // Swapping in this unevaluated necklace still removes the effect of the one it replaces, which
  // brings the magic attack modifier back to 0.
  WieldItem(hero.pack[4]);
  EXPECT_EQ(hero.magicAttackMod, 0);
  EXPECT_EQ(hero.damageMod, 0);

  // A cursed worn necklace blocks the exchange and keeps its magic mod of -2.
  hero.neck = Jewel(kNecklace, 31, -2, 1, 1);
  hero.pack[0] = Jewel(kNecklace, 31, 9, 1);
  EXPECT_EQ(WieldItem(hero.pack[0]), "Cannot remove cursed necklace.");
  EXPECT_EQ(hero.neck.word[kJewelMagicMod], -2);
}

TEST_F(EquipmentTest, CursedStrengthRingLowersMaxHpAndStays) {
  // The cursed ring is revealed on wielding, and its -4 goes to the strength modifier. Max HP
  // falls by the same 4, to 346, while HP stays at 350, above the new maximum.
  hero.maxHp = 350;
  hero.hp = 350;
  EXPECT_EQ(Wield(Jewel(kRing, 1, -4, 0, 1)), "");
  EXPECT_EQ(hero.ringRight.word[kJewelEvaluated], 1);
  EXPECT_EQ(hero.strengthMod, -4);
  EXPECT_EQ(hero.maxHp, 346);
  EXPECT_EQ(hero.hp, 350);
  // Removal is refused and the strength modifier stays at -4.
  EXPECT_EQ(RemoveItem(hero.ringRight, hero.pack[1]), "Item is cursed and cannot be removed.");
  EXPECT_EQ(hero.strengthMod, -4);
}

TEST_F(EquipmentTest, RemovingAnEnduranceRingLowersMaxHpButNotHp) {
  // A +10 endurance ring raises max HP from 350 to 360.
  EXPECT_EQ(Wield(Jewel(kRing, 2, 10, 1)), "");
  EXPECT_EQ(hero.maxHp, 360);
  hero.hp = 360;
  // Removing the ring takes max HP back to 350 but leaves HP at 360. It also clears the modifier
  // and moves the ring, with its words, to pack[2].
  RemoveItem(hero.ringRight, hero.pack[2]);
  EXPECT_EQ(hero.maxHp, 350);
  EXPECT_EQ(hero.hp, 360);
  EXPECT_EQ(hero.enduranceMod, 0);
  EXPECT_EQ(hero.pack[2].word[kJewelEffect], 2);
  EXPECT_EQ(hero.ringRight.category, 0);
}

TEST_F(EquipmentTest, EveryEffectCodeHasItsTarget) {
  // Each effect code maps to one hero field. Code 2, the endurance ring above, also changes max HP
  // and is not listed. Skill codes point into skillMods, and the table checks codes 7, 16, 24 and
  // 25.
  struct Case {
    int code;
    int32_t* target;
  } cases[] = {
      {1, &hero.strengthMod},
      {3, &hero.dexterityMod},
      {4, &hero.agilityMod},
      {5, &hero.intelligenceMod},
      {6, &hero.visionMod},
      {7, &hero.skillMods[kMeleeSkill]},
      {16, &hero.skillMods[kCrossbowSkill]},
      {24, &hero.skillMods[kEvaluateSkill]},
      {25, &hero.skillMods[kUseMagicSkill]},
      {26, &hero.armorMod},
      {27, &hero.defenseMod},
      {28, &hero.toHitMod},
      {29, &hero.magicDefenseMod},
      {30, &hero.magicAttackMod},
      {31, &hero.damageMod},
  };
  for (const Case& c : cases) {
    // Applying and then removing must bring the field back to 0, so the two calls exactly undo
    // each other.
    const Item ring = Jewel(kRing, c.code, 7, 1);
    ApplyMagicEffect(ring);
    EXPECT_EQ(*c.target, 7) << c.code;
    RemoveMagicEffect(ring);
    EXPECT_EQ(*c.target, 0) << c.code;
  }
  // Codes outside 1..31, and a weapon that carries jewel words, must leave the hero unchanged.
  // memcmp compares the whole Character byte for byte against the snapshot.
  const Character before = hero;
  for (int code : {0, 32, -1, 1000}) ApplyMagicEffect(Jewel(kRing, code, 7, 1));
  ApplyMagicEffect(MakeItem(kWeapon, 601, "Club", {{kJewelEffect, 28}, {kJewelMagicMod, 7}}));
  EXPECT_EQ(std::memcmp(&before, &hero, sizeof hero), 0);
}

TEST_F(EquipmentTest, WandsAndLightsComeOffFreely) {
  // Uncursed wands and lights come off into the named pack slot and leave their own slot empty.
  hero.rightHand = MakeItem(kWand, 501, "Wand");
  hero.light = MakeItem(kLight, 52, "Torch");
  RemoveItem(hero.rightHand, hero.pack[0]);
  RemoveItem(hero.light, hero.pack[1]);
  EXPECT_EQ(hero.pack[0].category, kWand);
  EXPECT_EQ(hero.pack[1].category, kLight);
  EXPECT_EQ(hero.light.category, 0);
  RemoveItem(hero.leftHand, hero.pack[2]);  // an empty slot: nothing
  EXPECT_EQ(hero.pack[2].category, 0);
}
