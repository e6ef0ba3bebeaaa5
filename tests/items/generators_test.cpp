// The catalogue and the generators: kinds, names, words, curses, rewards and the draw order.
#include "items/generators.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "items/catalogue.h"
#include "items/item_test_support.h"

using GeneratorTest = ItemTest;

namespace {

// Only the category is preset. FillItem reads it to decide which words to generate, and it may
// replace an out-of-range id.
Item Made(int category, int id) {
  Item item{};
  item.category = category;
  FillItem(id, item);
  return item;
}

}  // namespace

TEST_F(GeneratorTest, ValidIdsKeepTheirKindAndName) {
  struct Case {
    int category, id;
    const char* name;
  } cases[] = {
      {kSupply, 101, "Hunk of meat"},
      {kSupply, 105, "Bag of coins"},
      {kNecklace, 202, "Diamond Necklace"},
      {kNecklace, 208, "Copper Necklace"},
      {kPotion, 301, "Red Potion"},
      {kPotion, 308, "Black Potion"},
      {kRing, 401, "Ruby Ring"},
      {kRing, 407, "Bronze Ring"},
      {kWand, 501, "Wand"},
      {kWeapon, 601, "Club"},
      {kWeapon, 626, "Gothic Battle Axe"},
      {kWeapon, 649, "Barrel Crossbow"},
      {kArmor, 701, "Leather Armor"},
      {kArmor, 707, "Plate Armor"},
      {kShield, 805, "Chain shld"},
      {kLight, 51, "Lantern"},
      {kLight, 52, "Torch"},
      {kAmmo, 71, "Bolts"},
      {kAmmo, 73, "Pebbles"},
      {kScroll, 1022, "Scroll"},
  };
  // Each valid id keeps its category and id and names its kind. ItemName trims the leading blank
  // that the stored leather armor name keeps.
  for (const Case& c : cases) {
    const Item item = Made(c.category, c.id);
    EXPECT_EQ(item.category, c.category) << c.name;
    EXPECT_EQ(item.id, c.id) << c.name;
    EXPECT_EQ(ItemName(item), c.name);
  }
  EXPECT_STREQ(Made(kArmor, 701).name, " Leather Armor");  // stored with its blank
}

TEST_F(GeneratorTest, InvalidIdsAreReplacedOrKeepTheUnknownName) {
  struct Case {
    int category, id;
  } replaced[] = {{kWeapon, 650}, {kArmor, 700},   {kShield, 808}, {kLight, 53},
                  {kAmmo, 70},    {kScroll, 1023}, {kPotion, 0},   {kWeapon, -601}};
  // In these categories an out-of-range id, negative ones included, is replaced by one inside the
  // category's lowId..highId. The new id always has a name.
  for (const Case& c : replaced) {
    const Item item = Made(c.category, c.id);
    EXPECT_GE(item.id, kCategories[c.category].lowId) << c.category;
    EXPECT_LE(item.id, kCategories[c.category].highId) << c.category;
    EXPECT_FALSE(ItemName(item).empty());
  }
  struct Kept {
    int category, id;
    const char* name;
  } kept[] = {{kSupply, 106, "Uknown supply"},
              {kNecklace, 209, "Unknown necklace"},
              {kRing, 400, "Uknown ring"}};
  // Supplies, necklaces and rings keep an out-of-range id and show the unknown name stored for the
  // category, spelled as it is stored.
  for (const Kept& c : kept) {
    const Item item = Made(c.category, c.id);
    EXPECT_EQ(item.id, c.id);
    EXPECT_EQ(ItemName(item), c.name);
  }
  // An unknown supply gets no words at all.
  const Item supply = Made(kSupply, 106);
  for (int word : supply.word) EXPECT_EQ(word, 0);
}

TEST_F(GeneratorTest, FixedWordsOfEveryWeaponArmorAndShieldKind) {
  // Weapon words are copied from the kind for every id 601..649. The skill word is the kind's
  // skill passed through WeaponCode.
  for (int id = 601; id <= 649; ++id) {
    const Item weapon = Made(kWeapon, id);
    const WeaponKind& kind = kWeaponKinds[id - 601];
    EXPECT_EQ(weapon.word[kWeaponHands], kind.hands) << id;
    EXPECT_EQ(weapon.word[kWeaponDamage], kind.damage) << id;
    EXPECT_EQ(weapon.word[kWeaponStrength], kind.strengthRequired) << id;
    EXPECT_EQ(weapon.word[kWeaponSkill], WeaponCode(kind.skill)) << id;
    EXPECT_EQ(weapon.word[kWeaponBurden], kind.burden) << id;
  }
  const Item hellguard = Made(kWeapon, 616);
  EXPECT_EQ(hellguard.word[kWeaponDamage], 30);
  EXPECT_EQ(hellguard.word[kWeaponStrength], 200);
  EXPECT_EQ(Made(kWeapon, 645).word[kWeaponStrength], 70);  // the bone bow is light
  // Uncursed armor and shield kind n, for n from 0 to 6, both give AC n + 2 and burden n + 1. For
  // example, plate armor 707 has AC 8 and burden 7.
  for (int n = 0; n < 7; ++n) {
    for (int category : {kArmor, kShield}) {
      Item item{};
      item.category = category;
      item.id = (category == kArmor ? 701 : 801) + n;
      if (category == kArmor)
        GenerateArmor(item, false);
      else
        GenerateShield(item, false);
      EXPECT_EQ(item.word[kArmorAc], n + 2);
      EXPECT_EQ(item.word[kArmorBurden], n + 1);
      EXPECT_EQ(item.word[kArmorStrength], kArmorKinds[n].strengthRequired);
    }
  }
}

TEST_F(GeneratorTest, CursedPlateArmorTurnsItsProtectionButNotItsBurden) {
  Item armor{};
  armor.id = 707;
  // level 20; defence mod 3 (x10), defence magic 4 (x10); no magic mod.
  ScriptRandomReals(
      {RealFor(20, 1, 40), kPass, RealFor(3, 1, 10), kPass, RealFor(4, 1, 10), kFail});
  // A cursed armor negates each rolled bonus after scaling: 3 × 10 gives -30 and 4 × 10 gives -40.
  // The failed last check leaves the magic mod at 0. GenerateArmor also sets the category.
  GenerateArmor(armor, true);
  EXPECT_EQ(armor.category, kArmor);
  EXPECT_EQ(armor.word[kArmorLevel], 20);
  EXPECT_EQ(armor.word[kArmorCursed], 1);
  EXPECT_EQ(armor.word[kArmorEvaluated], 0);
  EXPECT_EQ(armor.word[kArmorDefenseMod], -30);
  EXPECT_EQ(armor.word[kArmorDefenseMagic], -40);
  EXPECT_EQ(armor.word[kArmorMagicMod], 0);
  // The plate AC of 8 is negated to -8, while the burden of 7 stays positive.
  EXPECT_EQ(armor.word[kArmorAc], -8);
  EXPECT_EQ(armor.word[kArmorBurden], 7);
  // All six draws are used, which pins the draw order.
  EXPECT_EQ(ScriptedRealsLeft(), 0);

  Item shield{};
  // The uncursed shield takes the same level and checks, plus a passed last check whose roll of 5
  // becomes its magic mod. Its AC of 3 is kind 1's n + 2.
  shield.id = 802;
  ScriptRandomReals({RealFor(20, 1, 40), kPass, RealFor(3, 1, 10), kPass, RealFor(4, 1, 10), kPass,
                     RealFor(5, 1, 10)});
  GenerateShield(shield, false);
  EXPECT_EQ(shield.word[kShieldDefenseMod], 3);  // shields keep the draw unmultiplied
  EXPECT_EQ(shield.word[kShieldDefenseMagic], 4);
  EXPECT_EQ(shield.word[kArmorMagicMod], 5);
  EXPECT_EQ(shield.word[kArmorAc], 3);
}

TEST_F(GeneratorTest, CursedWeaponTurnsItsBonusesNegative) {
  Item weapon{};
  weapon.id = 612;
  // Level 15 is drawn from 1..40. Each passed check then rolls a bonus, 3 to hit and 2 damage, and
  // both are negated for a cursed weapon.
  ScriptRandomReals({RealFor(15, 1, 40), kPass, RealFor(3, 1, 10), kPass, RealFor(2, 1, 10)});
  GenerateWeapon(weapon, true);
  EXPECT_EQ(weapon.word[kWeaponLevel], 15);
  EXPECT_EQ(weapon.word[kWeaponToHitMod], -3);
  EXPECT_EQ(weapon.word[kWeaponDamageMod], -2);
  EXPECT_EQ(weapon.word[kWeaponDamage], 14);  // the base damage is the kind's
}

TEST_F(GeneratorTest, FillItemDrawsTheCurseChanceFirstForEveryCategory) {
  Item weapon{};
  weapon.category = kWeapon;
  // The first draw passing makes the weapon cursed. Level 5 and two failed checks follow, leaving
  // no bonuses and using all four draws.
  ScriptRandomReals({kPass, RealFor(5, 1, 40), kFail, kFail});
  FillItem(604, weapon);
  EXPECT_EQ(weapon.word[kWeaponCursed], 1);
  EXPECT_EQ(ScriptedRealsLeft(), 0);

  // The necklace ignores that first draw and makes its own curse draw after its level.
  Item necklace{};
  necklace.category = kNecklace;
  // The necklace's reward of 10 is its roll of 3 plus its level of 7, the same sum as the plain
  // ruby ring below (60 + 9 = 69).
  ScriptRandomReals({kPass, RealFor(7, 1, 40), kFail, kFail, RealFor(3, 1, 50)});
  FillItem(201, necklace);
  EXPECT_EQ(necklace.word[kJewelCursed], 0);
  EXPECT_EQ(necklace.word[kJewelReward], 3 + 7);
  EXPECT_EQ(ScriptedRealsLeft(), 0);
}

TEST_F(GeneratorTest, JewelleryMagicCurseAndReward) {
  struct Case {
    const char* what;
    int category, id, depth;
    std::initializer_list<double> draws;
    int cursed, magic, effect, magicMod, reward;
    const char* name;
  } cases[] = {
      {"magic diamond necklace, lowest reward",
       kNecklace,
       202,
       10,
       {RealFor(40, 1, 40), kFail, kPass, RealFor(28, 1, 31), RealFor(5, 1, 40),
        RealFor(1, 1, 200)},
       0,
       1,
       28,
       5,
       410,
       "Diamond Necklace"},
      {"magic diamond necklace, highest reward",
       kNecklace,
       202,
       10,
       {RealFor(40, 1, 40), kFail, kPass, RealFor(28, 1, 31), RealFor(5, 1, 40),
        RealFor(200, 1, 200)},
       0,
       1,
       28,
       5,
       2400,
       "Diamond Necklace"},
      {"plain ruby ring",
       kRing,
       401,
       10,
       {RealFor(9, 1, 40), kFail, kFail, RealFor(60, 1, 60)},
       0,
       0,
       0,
       0,
       69,
       "Ruby Ring"},
      {"cursed strength ring",
       kRing,
       406,
       10,
       {RealFor(12, 1, 40), kPass, RealFor(1, 1, 31), RealFor(4, 1, 12), RealFor(10, 1, 100)},
       1,
       1,
       1,
       -4,
       220,
       "Gold Ring"},
      {"unknown ring: no reward draw",
       kRing,
       409,
       10,
       {RealFor(9, 1, 40), kFail, kFail},
       0,
       0,
       0,
       0,
       0,
       "Uknown ring"},
      {"every uncursed one is magic at depth 25",
       kNecklace,
       208,
       25,
       {RealFor(50, 1, 100), kFail, kFail, RealFor(31, 1, 31), RealFor(50, 1, 50),
        RealFor(5, 1, 5)},
       0,
       1,
       31,
       50,
       550,
       "Copper Necklace"},
  };
  // Draws come in this order: level, curse check, then the magic check (skipped when cursed),
  // effect and magic mod for magic pieces, and a reward roll unless the id is unknown. Magic
  // rewards fit (roll + level) × 10, e.g. (1 + 40) × 10 = 410 and (10 + 12) × 10 = 220. Each magic
  // mod is rolled in 1..level.
  for (const Case& c : cases) {
    // The depth is set per case. At depth 25 the level roll spans 1..100, and a piece with both
    // checks failed is still magic.
    level.depth = c.depth;
    Item item{};
    item.category = c.category;
    item.id = c.id;
    ScriptRandomReals(c.draws);
    if (c.category == kRing)
      GenerateRing(item);
    else
      GenerateNecklace(item);
    EXPECT_EQ(ScriptedRealsLeft(), 0) << c.what;
    EXPECT_EQ(item.word[kJewelEvaluated], 0) << c.what;
    EXPECT_EQ(item.word[kJewelCursed], c.cursed) << c.what;
    EXPECT_EQ(item.word[kJewelMagic], c.magic) << c.what;
    EXPECT_EQ(item.word[kJewelEffect], c.effect) << c.what;
    EXPECT_EQ(item.word[kJewelMagicMod], c.magicMod) << c.what;
    EXPECT_EQ(item.word[kJewelReward], c.reward) << c.what;
    // A ring's burden is 1 and a necklace's is 2, whatever the draws.
    EXPECT_EQ(item.word[kJewelBurden], c.category == kRing ? 1 : 2) << c.what;
    EXPECT_EQ(ItemName(item), c.name) << c.what;
    ClearScriptedReals();
  }
}

TEST_F(GeneratorTest, PotionsDrawTheirOwnEffectAndCurse) {
  Item potion{};
  potion.category = kPotion;
  potion.id = 300;
  // Id 300 is out of range, so the first draw picks 305 from 301..308. Then come level 7, a passed
  // curse check, effect 7 from 1..7, and a magnitude of 5 that the curse turns into -5.
  ScriptRandomReals(
      {RealFor(305, 301, 308), RealFor(7, 1, 40), kPass, RealFor(7, 1, 7), RealFor(5, 1, 7)});
  GeneratePotion(potion, PotionCurse::kMayBeCursed);
  EXPECT_EQ(potion.id, 305);
  EXPECT_EQ(ItemName(potion), "Magenta Potion");
  EXPECT_EQ(potion.word[kPotionLevel], 7);
  EXPECT_EQ(potion.word[kPotionCursed], 1);
  EXPECT_EQ(potion.word[kPotionEffect], 7);
  EXPECT_EQ(potion.word[kPotionMagnitude], -5);
  EXPECT_EQ(potion.word[kPotionBurden], 2);

  Item blessed{};
  blessed.category = kPotion;
  blessed.id = 301;
  // The valid id 301 takes no id draw, so only level, effect and magnitude are drawn.
  ScriptRandomReals({RealFor(7, 1, 40), RealFor(3, 1, 7), RealFor(2, 1, 7)});
  GeneratePotion(blessed, PotionCurse::kNeverCursed);  // no curse draw at all
  EXPECT_EQ(blessed.word[kPotionCursed], 0);
  EXPECT_EQ(blessed.word[kPotionEffect], 3);
  EXPECT_EQ(blessed.word[kPotionMagnitude], 2);
  EXPECT_EQ(ScriptedRealsLeft(), 0);
}

TEST_F(GeneratorTest, WandLightAmmoAndScrollWords) {
  Item wand{};
  // GenerateWand sets its own category and id, then draws level, damage and charges in that order.
  ScriptRandomReals({RealFor(9, 1, 40), RealFor(33, 1, 40), RealFor(2, 1, 40)});
  GenerateWand(wand);
  EXPECT_EQ(wand.category, kWand);
  EXPECT_EQ(wand.id, 501);
  EXPECT_EQ(wand.word[kWandLevel], 9);
  EXPECT_EQ(wand.word[kWandDamage], 33);
  EXPECT_EQ(wand.word[kWandCharges], 2);
  EXPECT_EQ(wand.word[kWandBurden], 1);

  Item torch{};
  torch.id = 50;
  // The invalid torch id 50 is replaced by a draw between 51 and 52. The same turns roll of 300
  // gives 1500 for the torch and 3000 for the lantern.
  ScriptRandomReals({RealFor(52, 51, 52), RealFor(300, 100, 500)});
  GenerateLight(torch);
  EXPECT_EQ(torch.id, 52);
  EXPECT_EQ(torch.word[kLightTurns], 1500);
  EXPECT_EQ(torch.word[kLightRadius], 1);
  Item lantern{};
  lantern.id = 51;
  // Id 51 is valid, so only the turns draw is made.
  ScriptRandomReals({RealFor(300, 100, 500)});
  GenerateLight(lantern);
  EXPECT_EQ(lantern.word[kLightTurns], 3000);
  EXPECT_EQ(lantern.word[kLightRadius], 2);
  EXPECT_EQ(lantern.word[kLightBurden], 2);

  Item arrows{};
  arrows.id = 72;
  ScriptRandomReals({RealFor(14, 10, 20)});
  GenerateAmmo(arrows);
  EXPECT_EQ(arrows.word[kAmmoCount], 14);
  EXPECT_EQ(arrows.word[kAmmoBurden], 1);

  Item scroll{};
  scroll.id = 1022;
  // At level 20 a power roll of 4 yields power 14. The id 1022 is kept and the scroll starts
  // unevaluated.
  ScriptRandomReals({RealFor(20, 1, 40), RealFor(4, 1, 20)});
  GenerateScroll(scroll);
  EXPECT_EQ(scroll.id, 1022);
  EXPECT_EQ(scroll.word[kScrollLevel], 20);
  EXPECT_EQ(scroll.word[kScrollPower], 14);
  EXPECT_EQ(scroll.word[kScrollEvaluated], 0);
}

TEST_F(GeneratorTest, CoinsAtDepthOneAndFoodWords) {
  // At depth 1 coin amounts never vary over twenty items: 2 for id 104 and 5 for id 105.
  level.depth = 1;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Made(kSupply, 104).word[kSupplyAmount], 2);
    EXPECT_EQ(Made(kSupply, 105).word[kSupplyAmount], 5);
  }
  // Coins start unknown and have a burden of 5. Ale is known, with amount 1, health 10 and burden
  // 2.
  const Item coins = Made(kSupply, 105);
  EXPECT_EQ(coins.word[kSupplyKnown], 0);
  EXPECT_EQ(coins.word[kSupplyBurden], 5);
  const Item ale = Made(kSupply, 102);
  EXPECT_EQ(ale.word[kSupplyAmount], 1);
  EXPECT_EQ(ale.word[kSupplyKnown], 1);
  EXPECT_EQ(ale.word[kSupplyHealth], 10);
  EXPECT_EQ(ale.word[kSupplyBurden], 2);
}

TEST_F(GeneratorTest, ClearingLeavesNoWordForTheNextItem) {
  // ClearItem zeroes the category, the id and all words, but leaves the name bytes in place.
  Item item{};
  item.category = kWeapon;
  item.id = 612;
  for (int& word : item.word) word = 77;
  SetItemName(item, "Longsword");
  ClearItem(item);
  EXPECT_EQ(item.category, 0);
  EXPECT_EQ(item.id, 0);
  for (int word : item.word) EXPECT_EQ(word, 0);
  EXPECT_STREQ(item.name, "Longsword");  // nothing shows the name of an empty item

  // A ring generated into the cleared item, with both checks failed, has no stale effect or magic
  // mod. A light generated after a second clear leaves words 3 to 9 at zero.
  item.category = kRing;
  item.id = 405;
  ScriptRandomReals({RealFor(9, 1, 40), kFail, kFail});
  GenerateRing(item);
  EXPECT_EQ(item.word[kJewelEffect], 0);
  EXPECT_EQ(item.word[kJewelMagicMod], 0);
  ClearItem(item);
  item.id = 51;
  GenerateLight(item);
  for (int w = 3; w < 10; ++w) EXPECT_EQ(item.word[w], 0) << w;
}

TEST_F(GeneratorTest, FloorItemCategoryIsTheFirstDraw) {
  // The category is drawn first, 5 from 1..11, which gives a wand. The item is stored in the floor
  // map under Cell(12, 34).
  ScriptRandomReals({RealFor(5, 1, 11)});
  CreateFloorItem(12, 34);
  const Item& item = level.floorItems[Cell(12, 34)];
  EXPECT_EQ(item.category, kWand);
  EXPECT_EQ(item.id, 501);
  // RandomItemId stays within each category's range and returns 0 for categories outside 1..11.
  for (int category = 1; category <= 11; ++category) {
    const int id = RandomItemId(category);
    EXPECT_GE(id, kCategories[category].lowId);
    EXPECT_LE(id, kCategories[category].highId);
  }
  EXPECT_EQ(RandomItemId(0), 0);
  EXPECT_EQ(RandomItemId(12), 0);
  CreateFloorItem(-1, 5);  // off the grid: ignored
  CreateFloorItem(81, 5);
}

TEST_F(GeneratorTest, NamesAreCutAndReadWithinTheirBytes) {
  Item item{};
  // SetItemName keeps the first 20 characters and puts the terminator at byte 20.
  SetItemName(item, "Scroll of Improve Read Ancient");
  EXPECT_EQ(std::string(item.name), "Scroll of Improve Re");
  EXPECT_EQ(item.name[20], 0);
  // ItemName trims blanks from both ends.
  SetItemName(item, "  Torch  ");
  EXPECT_EQ(ItemName(item), "Torch");
  std::memset(item.name, 'x', sizeof item.name);  // a bad record without a terminator
  // With no terminator, ItemName reads no more than 21 bytes of the buffer.
  EXPECT_EQ(ItemName(item).size(), 21u);
}

TEST_F(GeneratorTest, LevelEvaluatedAndColourByCategory) {
  Item item{};
  // Each word holds 100 plus its index, so the value read back shows which word a category keeps
  // its level or evaluated flag in: 105 is word 5 and 100 is word 0. Scrolls keep the flag in word
  // 1, and 0 means the category has neither word.
  for (int w = 0; w < 10; ++w) item.word[w] = 100 + w;
  struct Case {
    int category, level, evaluated;
    uint32_t colour;
  } cases[] = {{kSupply, 0, 0, 0xFA8072},     {kNecklace, 105, 100, 0x00C78C},
               {kPotion, 104, 100, 0xE3701A}, {kRing, 105, 100, 0x00CED1},
               {kWand, 103, 100, 0xC0C0C0},   {kWeapon, 107, 100, 0xFFD700},
               {kArmor, 107, 100, 0x00C957},  {kLight, 0, 0, 0xFFFF00},
               {kAmmo, 0, 0, 0xFF0000},       {kShield, 107, 100, 0x20B2AA},
               {kScroll, 100, 101, 0xD2B48C}, {0, 0, 0, 0xFFFFFF},
               {12, 0, 0, 0xFFFFFF},          {-3, 0, 0, 0xFFFFFF},
               {901, 0, 0, 0xFFFFFF}};
  // Categories outside 1..11 give no level, no flag and the colour 0xFFFFFF.
  for (const Case& c : cases) {
    item.category = c.category;
    EXPECT_EQ(ItemLevel(item), c.level) << c.category;
    EXPECT_EQ(IsEvaluated(item), c.evaluated) << c.category;
    EXPECT_EQ(CategoryColour(item), c.colour) << c.category;
  }
}

TEST_F(GeneratorTest, AmmunitionOfTheMissileWeapons) {
  // Id 642 takes pebbles, 643 to 646 take arrows and 647 to 649 take bolts. Any other id,
  // including non-missile weapons and out-of-range values, gives 0.
  EXPECT_EQ(AmmoIdFor(642), kPebblesId);
  for (int id : {643, 644, 645, 646}) EXPECT_EQ(AmmoIdFor(id), kArrowsId);
  for (int id : {647, 648, 649}) EXPECT_EQ(AmmoIdFor(id), kBoltsId);
  for (int id : {0, 601, 641, 650, 4042}) EXPECT_EQ(AmmoIdFor(id), 0);
}
