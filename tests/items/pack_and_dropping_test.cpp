// Pick-up, free letters, ammunition and dropping onto the floor.
#include <gtest/gtest.h>

#include "core/geometry.h"
#include "items/catalogue.h"
#include "items/dropping.h"
#include "items/equipment.h"
#include "items/item_test_support.h"
#include "items/pack.h"

namespace {

// Each test starts with an open square of floor around the character at (10, 10), so every drop
// and pick-up has neighbours whose contents the test knows.
class PackTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    // Every cell from (5, 5) to (15, 15) becomes floor, so all eight neighbours of (10, 10) take
    // items until a test lays a blocker on one.
    for (int x = 5; x <= 15; ++x) {
      for (int y = 5; y <= 15; ++y) level.tiles[Cell(x, y)] = kFloor;
    }
    hero.x = 10;
    hero.y = 10;
  }
  // Fills the 26 letter slots, 0 to 25, with bolts. FirstEmptyPackSlot then finds none, even when
  // slot 26 is empty.
  void FillPack() {
    for (int slot = 0; slot < 26; ++slot) hero.pack[slot] = MakeItem(kAmmo, 71, "Bolts");
  }
};

}  // namespace

// Slots 0, 1 and 3 are taken, so 2 is the lowest free letter. The torch keeps its 700 light turns
// on the way in, and the floor cell reads category 0 afterwards. The row-46 message shows the name
// without the spaces around it.
TEST_F(PackTest, PickUpFillsTheLowestFreeLetter) {
  hero.pack[0] = MakeItem(kAmmo, 71, "Bolts");
  hero.pack[1] = MakeItem(kAmmo, 71, "Bolts");
  hero.pack[3] = MakeItem(kAmmo, 71, "Bolts");
  level.floorItems[Cell(10, 10)] = MakeItem(kLight, 52, " Torch ", {{kLightTurns, 700}});
  EXPECT_EQ(FirstEmptyPackSlot(), 2);
  PickUpItem();
  EXPECT_EQ(hero.pack[2].id, 52);
  EXPECT_EQ(hero.pack[2].word[kLightTurns], 700);
  EXPECT_EQ(level.floorItems[Cell(10, 10)].category, 0);
  EXPECT_NE(ScreenRow(46).find("Added Torch to pack."), std::string::npos);
}

// An empty cell underfoot writes nothing to row 46. A full pack leaves the torch on the floor and
// shows the message instead. The last call has no expectation and only has to return.
TEST_F(PackTest, PickUpWithAFullPackOrNothingUnderfoot) {
  ClearScreen();
  PickUpItem();  // nothing here: nothing shown
  EXPECT_EQ(ScreenRow(46), "");
  FillPack();
  hero.pack[26] = Item{};  // never used as a free letter
  EXPECT_EQ(FirstEmptyPackSlot(), -1);
  level.floorItems[Cell(10, 10)] = MakeItem(kLight, 52, "Torch");
  PickUpItem();
  EXPECT_EQ(level.floorItems[Cell(10, 10)].id, 52);
  EXPECT_NE(ScreenRow(46).find("No empty inventory slots."), std::string::npos);
  hero.x = -4;  // a bad position reads nothing
  PickUpItem();
}

// Each case pairs a missile weapon with its ammunition id: 642 takes 73, 643 and 646 take 72, 647
// and 649 take 71. Swapping the stack to another id must make the same weapon report no
// ammunition.
TEST_F(PackTest, AmmunitionForEachMissileWeapon) {
  struct Case {
    int weapon, ammo;
  } cases[] = {{642, 73}, {643, 72}, {646, 72}, {647, 71}, {649, 71}};
  for (const Case& c : cases) {
    hero.pack[5] = MakeItem(kAmmo, c.ammo, "", {{kAmmoCount, 3}});
    EXPECT_EQ(HasAmmoFor(c.weapon), 1) << c.weapon;
    hero.pack[5].id = c.ammo == 71 ? 72 : 71;
    EXPECT_EQ(HasAmmoFor(c.weapon), 0) << c.weapon;
    ClearItem(hero.pack[5]);
  }
  // Slots 11 to 13 hold all three ammunition kinds, and weapons 601, 641, 650 and 0 still report
  // none.
  for (int id = 71; id <= 73; ++id) hero.pack[id - 60] = MakeItem(kAmmo, id, "");
  for (int weapon : {601, 641, 650, 0}) EXPECT_EQ(HasAmmoFor(weapon), 0);
  // Slot 12 held the only real id-72 ammunition. Once it is cleared, the id-72 item in slot 20 is
  // not counted, because its category is kWeapon.
  hero.pack[20] = MakeItem(kWeapon, 72, "");  // right id, wrong category
  ClearItem(hero.pack[12]);
  EXPECT_EQ(HasAmmoFor(643), 0);
}

// The stack in slot 1 is used before the one in slot 4, even though slot 4 was filled first. A
// stack whose count runs out is cleared to category 0.
TEST_F(PackTest, ShotsComeFromTheLowestStackFirst) {
  hero.pack[4] = MakeItem(kAmmo, 72, "Arrows", {{kAmmoCount, 2}});
  hero.pack[1] = MakeItem(kAmmo, 72, "Arrows", {{kAmmoCount, 1}});
  UseAmmoFor(644);
  EXPECT_EQ(hero.pack[1].category, 0);
  EXPECT_EQ(hero.pack[4].word[kAmmoCount], 2);
  UseAmmoFor(644);
  UseAmmoFor(644);
  EXPECT_EQ(hero.pack[4].category, 0);
  // The last two calls have no expectation: with no arrows left, and for a weapon without
  // ammunition, they only have to return.
  UseAmmoFor(644);  // none left: nothing happens
  UseAmmoFor(601);
}

// The character's own cell is tried first and is occupied here. The other spots follow in the
// order north (10,9), east (11,10), south (10,11), west (9,10), then the diagonals (9,9), (11,9),
// (9,11), (11,11).
TEST_F(PackTest, DropSpotOrderAndCellsThatNeverTakeAnItem) {
  // The character's own cell holds an item; each row blocks the directions before the one
  // expected, with something that may not take an item.
  level.floorItems[Cell(10, 10)] = MakeItem(kAmmo, 71, "Bolts");
  struct Case {
    int blocker;
    CellPos expected;
  } cases[] = {
      {kRock, {10, 9}},           {kUpStairs, {11, 10}},       {kDownStairs, {10, 11}},
      {kDoorEastWest, {9, 10}},   {kOpenDoorEastWest, {9, 9}}, {kOpenDoorNorthSouth, {11, 9}},
      {kDoorNorthSouth, {9, 11}}, {kSecretWall, {11, 11}},
  };
  // dir starts at kNorth and rises by one each pass. The n-th blocker therefore lands on the n-th
  // neighbour, so each row's expected spot is the first one not yet blocked.
  int dir = kNorth;
  for (const Case& c : cases) {
    hero.pack[0] = MakeItem(kLight, 52, "Torch");
    DropItem(hero.pack[0], 10, 10);
    EXPECT_EQ(level.floorItems[Cell(c.expected.x, c.expected.y)].id, 52) << dir;
    EXPECT_EQ(hero.pack[0].category, 0);
    ClearItem(level.floorItems[Cell(c.expected.x, c.expected.y)]);
    const CellPos blocked = StepInDirection(dir++, 10, 10);
    level.tiles[Cell(blocked.x, blocked.y)] = c.blocker;
  }
  // With the last free neighbour made water and already holding an item, the drop fails and the
  // torch stays in slot 0. Once that item is gone, the water cell accepts the torch.
  level.tiles[Cell(11, 11)] = kWater;
  level.floorItems[Cell(11, 11)] = MakeItem(kAmmo, 71, "Bolts");
  hero.pack[0] = MakeItem(kLight, 52, "Torch");
  EXPECT_EQ(DropItem(hero.pack[0], 10, 10), "No empty map spots to drop item.");
  EXPECT_EQ(hero.pack[0].id, 52);
  ClearItem(level.floorItems[Cell(11, 11)]);
  DropItem(hero.pack[0], 10, 10);
  EXPECT_EQ(level.floorItems[Cell(11, 11)].id, 52);  // water takes items
}

// At the corner (0, 0) the drop finds no spot and the item stays in hand. CanDropAt answers 0 for
// cells off the grid on either side. An empty slot gives "Nothing to drop." rather than a failed
// search.
TEST_F(PackTest, DropAtTheEdgeOfTheGridAndNothingToDrop) {
  level.tiles[Cell(0, 0)] = kFloor;
  level.floorItems[Cell(0, 0)] = MakeItem(kAmmo, 71, "Bolts");
  Item item = MakeItem(kLight, 52, "Torch");
  DropItem(item, 0, 0);
  EXPECT_EQ(item.id, 52);  // nothing beyond the grid is tried
  EXPECT_EQ(CanDropAt(-1, 0), 0);
  EXPECT_EQ(CanDropAt(80, 80), 0);
  EXPECT_EQ(DropItem(hero.leftHand, 10, 10), "Nothing to drop.");
}

// DropFromSlot numbers the worn places: 1 is the right hand, 5 the left ring, 6 the neck. Dropping
// the cursed ring removes its applied defense effect, so defenseMod returns to 0. The ring takes
// the own cell, which pushes the sword north to (10, 9).
TEST_F(PackTest, DroppingWornItemsIgnoresCursesAndTakesEffectsAlong) {
  hero.ringLeft =
      MakeItem(kRing, 401, "Ruby Ring",
               {{kJewelEvaluated, 1}, {kJewelCursed, 1}, {kJewelEffect, 27}, {kJewelMagicMod, -4}});
  ApplyMagicEffect(hero.ringLeft);
  hero.rightHand = MakeItem(kWeapon, 612, "Longsword", {{kWeaponCursed, 1}, {kWeaponHands, 2}});
  DropFromSlot(5);
  EXPECT_EQ(hero.defenseMod, 0);
  EXPECT_EQ(hero.ringLeft.category, 0);
  DropFromSlot(1);
  EXPECT_EQ(hero.rightHand.category, 0);
  EXPECT_EQ(level.floorItems[Cell(10, 10)].id, 401);
  EXPECT_EQ(level.floorItems[Cell(10, 9)].id, 612);

  // With nowhere to put it, the worn necklace keeps both its place and its effect.
  for (int x = 9; x <= 11; ++x) {
    // All of (9..11, 9..11), the character's cell included, become rock, so no drop spot exists.
    for (int y = 9; y <= 11; ++y) level.tiles[Cell(x, y)] = kRock;
  }
  hero.neck = MakeItem(kNecklace, 201, "Ruby Necklace",
                       {{kJewelEvaluated, 1}, {kJewelEffect, 28}, {kJewelMagicMod, 3}});
  ApplyMagicEffect(hero.neck);
  EXPECT_EQ(DropFromSlot(6), "No empty map spots to drop item.");
  EXPECT_EQ(hero.toHitMod, 3);
  EXPECT_EQ(hero.neck.id, 201);
  // Slots 0 and 8 are dropped with no expectation and only have to return.
  DropFromSlot(0);
  DropFromSlot(8);
}
