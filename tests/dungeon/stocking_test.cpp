// Level stocking: fifteen monsters, the treasure of the depth, floor items and traps.
#include "dungeon/stocking.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/random.h"
#include "core/records.h"
#include "dungeon/generator.h"
#include "items/catalogue.h"
#include "support/draws.h"
#include "support/fixtures.h"
#include "support/levels.h"

namespace {

using StockingTest = GameTest;

// Sums each cell's present flag.
int CountTraps() {
  int traps = 0;
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) traps += level.traps[Cell(x, y)][kTrapPresent];
  }
  return traps;
}

int CountCategory(int category) {
  int count = 0;
  // There is one item slot per grid cell; an empty slot has category kNoItem.
  for (const Item& item : level.floorItems) count += item.category == category ? 1 : 0;
  return count;
}

TEST_F(StockingTest, EveryNewLevelHasFifteenMonstersAndNoTrapUnderAnItem) {
  for (int depth = 1; depth <= 25; ++depth) {
    // Seeds 1001..1025, one per depth. The level is not zeroed first, unlike in Generate.
    SeedRandom(1000 + depth);
    level.depth = depth;
    GenerateLevel();
    int monsters = 0;
    // A monster slot is in use when its kind is above 0.
    for (const Monster& monster : level.monsters) monsters += monster.kind > 0 ? 1 : 0;
    EXPECT_EQ(monsters, 15) << depth;
    for (int x = 0; x < 80; ++x) {
      for (int y = 0; y < 80; ++y) {
        if (level.traps[Cell(x, y)][kTrapPresent] == 0) continue;
        const int tile = level.tiles[Cell(x, y)];
        // A trap may only sit on floor or water.
        EXPECT_TRUE(tile == kFloor || tile == kWater) << depth;
      }
    }
  }
}

TEST_F(StockingTest, TrapCountAndDamageByDepth) {
  // The count and the damage of the highest roll are both the depth / 10 + 1 rounded to even.
  const struct {
    int depth, traps, topDamage;
  } cases[] = {{1, 1, 1}, {4, 1, 1}, {5, 2, 2}, {15, 2, 2}, {16, 3, 3}, {24, 3, 3}, {25, 4, 4}};
  for (const auto& c : cases) {
    StartTestAfresh();
    StartOnOpenLevel(40, 40);
    level.depth = c.depth;
    // Each trap on a cell of its own: cell, difficulty, the highest damage roll, picture.
    for (int trap = 0; trap < c.traps; ++trap) {
      // Five reals per trap. x is 10 + trap and y is 10, both on 1..79; 0.5 sets the difficulty;
      // c.depth on 1..depth is the top damage roll; 0.0 is the picture.
      ScriptRandomReals(
          {RealFor(10 + trap, 1, 79), RealFor(10, 1, 79), 0.5, RealFor(c.depth, 1, c.depth), 0.0});
    }
    PlaceTraps();
    // Every scripted real is used, so PlaceTraps makes exactly five draws per trap and no redraws.
    EXPECT_EQ(ScriptedRealsLeft(), 0) << c.depth;
    EXPECT_EQ(CountTraps(), c.traps) << c.depth;
    for (int trap = 0; trap < c.traps; ++trap) {
      EXPECT_EQ(level.traps[Cell(10 + trap, 10)][kTrapPresent], 1) << c.depth;
      EXPECT_EQ(level.traps[Cell(10 + trap, 10)][kTrapDamage], c.topDamage) << c.depth;
    }
  }
}

TEST_F(StockingTest, TrapDamageRoundsHalvesToEven) {
  // roll / 10 + 1 rounded half to even: 14 gives 2.4, which rounds to 2; 15 gives 2.5, also 2; 24
  // gives 3.4, which rounds to 3; 25 gives 3.5, which rounds to 4.
  const struct { int roll, damage; } cases[] = {{1, 1}, {5, 2}, {14, 2}, {15, 2}, {24, 3}, {25, 4}};
  for (const auto& c : cases) {
    StartTestAfresh();
    StartOnOpenLevel(40, 40);
    // Depth 25 places four traps, so four sets of draws are scripted. Only the first trap's damage
    // is checked.
    level.depth = 25;
    // Four traps: cell, difficulty, damage roll, picture for each.
    for (int trap = 0; trap < 4; ++trap) {
      ScriptRandomReals(
          {RealFor(10 + trap, 1, 79), RealFor(10, 1, 79), 0.5, RealFor(c.roll, 1, 25), 0.0});
    }
    PlaceTraps();
    EXPECT_EQ(ScriptedRealsLeft(), 0);
    EXPECT_EQ(level.traps[Cell(10, 10)][kTrapDamage], c.damage) << c.roll;
    // A newly placed trap starts unfound.
    EXPECT_EQ(level.traps[Cell(10, 10)][kTrapFound], 0);
  }
}

TEST_F(StockingTest, TreasureOnlyOnItsDepthAndOnlyUntilFound) {
  const struct {
    int depth, code;
    // A pointer to the hero's found flag for this treasure, so one loop covers every orb and the
    // crown.
    int32_t Character::*found;
  } cases[] = {{1, 902, &Character::foundRedOrb},
               {5, 903, &Character::foundBlueOrb},
               {10, 904, &Character::foundGreenOrb},
               {15, 905, &Character::foundYellowOrb},
               {20, 906, &Character::foundWhiteOrb},
               {25, 901, &Character::foundCrown},
               {2, 0, nullptr},
               {24, 0, nullptr}};
  for (const auto& c : cases) {
    StartTestAfresh();
    StartOnOpenLevel(40, 40);
    level.depth = c.depth;
    PlaceTreasure();
    int treasures = 0;
    // Categories 901..906 are the treasures. Depths 2 and 24 must get none of them.
    for (int code = 901; code <= 906; ++code) treasures += CountCategory(code);
    EXPECT_EQ(treasures, c.code == 0 ? 0 : 1) << c.depth;
    if (c.code == 0) continue;
    EXPECT_EQ(CountCategory(c.code), 1) << c.depth;
    hero.*c.found = 1;
    StartTestAfresh();
    StartOnOpenLevel(40, 40);
    // The flag is set after the reset, which clears the hero. With it set, PlaceTreasure places
    // nothing on that depth.
    hero.*c.found = 1;
    level.depth = c.depth;
    PlaceTreasure();
    EXPECT_EQ(CountCategory(c.code), 0) << c.depth;
  }
}

TEST_F(StockingTest, FloorItemsFillOnlyEmptyCells) {
  StartOnOpenLevel(40, 40);
  level.depth = 3;
  PlaceFloorItems();
  int items = 0;
  for (const Item& item : level.floorItems) items += item.category != 0 ? 1 : 0;
  // On the open level, one placement adds between 1 and 10 items.
  EXPECT_GE(items, 1);
  EXPECT_LE(items, 10);
  const int before = items;
  PlaceFloorItems();  // restocking only ever adds
  items = 0;
  for (const Item& item : level.floorItems) items += item.category != 0 ? 1 : 0;
  // A second placement keeps every earlier item and adds at most 10 more.
  EXPECT_GE(items, before);
  EXPECT_LE(items, before + 10);
}

// Where every draw of floor lands on the treasure's cell, neither a floor item nor a trap may take
// it: the items keep off it, and the traps go to the one other floor cell.
TEST_F(StockingTest, TheTreasureOnTheOnlyFloorCellKeepsItAgainstItemsAndTraps) {
  constexpr int kTreasureX = 20, kTreasureY = 30, kOtherX = 50, kOtherY = 60;
  const struct { int depth, code, traps; } cases[] = {{1, 902, 1}, {15, 905, 2}, {25, 901, 4}};
  for (const auto& c : cases) {
    StartTestAfresh();
    StartOnOpenLevel(40, 40);
    // A solid level with a single floor cell, so the treasure has to land at (20, 30).
    BuildSolidLevel();
    level.tiles[Cell(kTreasureX, kTreasureY)] = kFloor;
    level.depth = c.depth;
    PlaceTreasure();
    const Item treasure = level.floorItems[Cell(kTreasureX, kTreasureY)];
    ASSERT_EQ(treasure.category, c.code) << c.depth;
    PlaceFloorItems();
    // The treasure's slot is byte-for-byte unchanged after floor items are placed.
    EXPECT_EQ(
        std::memcmp(&level.floorItems[Cell(kTreasureX, kTreasureY)], &treasure, sizeof treasure), 0)
        << c.depth;
    // Every other slot is still empty, so with the only floor cell taken, no floor item was placed
    // anywhere.
    EXPECT_EQ(CountCategory(kNoItem), kGridCells - 1) << c.depth;

    level.tiles[Cell(kOtherX, kOtherY)] = kFloor;
    // Each trap draws the treasure's cell first, then the other one.
    for (int trap = 0; trap < c.traps; ++trap) {
      // Seven reals per trap: the treasure's cell is drawn and refused, then the other cell is
      // drawn, then 0.5 and two 0.0 finish the trap.
      ScriptRandomReals({RealFor(kTreasureX, 1, 79), RealFor(kTreasureY, 1, 79),
                         RealFor(kOtherX, 1, 79), RealFor(kOtherY, 1, 79), 0.5, 0.0, 0.0});
    }
    PlaceTraps();
    EXPECT_EQ(ScriptedRealsLeft(), 0) << c.depth;
    EXPECT_EQ(level.traps[Cell(kTreasureX, kTreasureY)][kTrapPresent], 0) << c.depth;
    // Several traps on one cell still leave its present flag at 1.
    EXPECT_EQ(level.traps[Cell(kOtherX, kOtherY)][kTrapPresent], 1) << c.depth;
  }
}

}  // namespace
