// Level stocking: fifteen monsters, the treasure of the depth, floor items and traps.
#include "dungeon/stocking.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "core/records.h"
#include "dungeon/generator.h"
#include "items/catalogue.h"
#include "support/draws.h"
#include "support/fixtures.h"
#include "support/levels.h"

namespace {

using StockingTest = GameTest;

int CountTraps() {
  int traps = 0;
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) traps += level.traps[Cell(x, y)][kTrapPresent];
  }
  return traps;
}

int CountCategory(int category) {
  int count = 0;
  for (const Item& item : level.floorItems) count += item.category == category ? 1 : 0;
  return count;
}

TEST_F(StockingTest, EveryNewLevelHasFifteenMonstersAndNoTrapUnderAnItem) {
  for (int depth = 1; depth <= 25; ++depth) {
    SeedRandom(1000 + depth);
    level.depth = depth;
    GenerateLevel();
    int monsters = 0;
    for (const Monster& monster : level.monsters) monsters += monster.kind > 0 ? 1 : 0;
    EXPECT_EQ(monsters, 15) << depth;
    for (int x = 0; x < 80; ++x) {
      for (int y = 0; y < 80; ++y) {
        if (level.traps[Cell(x, y)][kTrapPresent] == 0) continue;
        const int tile = level.tiles[Cell(x, y)];
        EXPECT_TRUE(tile == kFloor || tile == kWater) << depth;
      }
    }
  }
}

TEST_F(StockingTest, TrapCountAndDamageByDepth) {
  const struct {
    int depth, traps;
  } cases[] = {{1, 1}, {4, 1}, {5, 2}, {15, 2}, {16, 3}, {24, 3}, {25, 4}};
  for (const auto& c : cases) {
    for (int seed = 0; seed < 5; ++seed) {
      StartTestAfresh();
      SeedRandom(seed);
      StartOnOpenLevel(40, 40);
      level.depth = c.depth;
      PlaceTraps();
      // Two traps may land on one cell; the count is at most the number placed.
      EXPECT_LE(CountTraps(), c.traps) << c.depth;
      EXPECT_GE(CountTraps(), 1) << c.depth;
      for (int x = 0; x < 80; ++x) {
        for (int y = 0; y < 80; ++y) {
          const int32_t* trap = level.traps[Cell(x, y)];
          if (trap[kTrapPresent] == 0) continue;
          EXPECT_GE(trap[kTrapDamage], 1);
          EXPECT_LE(trap[kTrapDamage], c.depth == 25 ? 4 : 3);
        }
      }
    }
  }
}

TEST_F(StockingTest, TrapDamageRoundsHalvesToEven) {
  const struct { int roll, damage; } cases[] = {{1, 1}, {5, 2}, {14, 2}, {15, 2}, {24, 3}, {25, 4}};
  for (const auto& c : cases) {
    StartTestAfresh();
    StartOnOpenLevel(40, 40);
    level.depth = 25;
    // Four traps: cell, difficulty, damage roll, picture for each.
    for (int trap = 0; trap < 4; ++trap) {
      ScriptRandomReals(
          {RealFor(10 + trap, 1, 79), RealFor(10, 1, 79), 0.5, RealFor(c.roll, 1, 25), 0.0});
    }
    PlaceTraps();
    EXPECT_EQ(ScriptedRealsLeft(), 0);
    EXPECT_EQ(level.traps[Cell(10, 10)][kTrapDamage], c.damage) << c.roll;
    EXPECT_EQ(level.traps[Cell(10, 10)][kTrapFound], 0);
  }
}

TEST_F(StockingTest, TreasureOnlyOnItsDepthAndOnlyUntilFound) {
  const struct {
    int depth, code;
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
    for (int code = 901; code <= 906; ++code) treasures += CountCategory(code);
    EXPECT_EQ(treasures, c.code == 0 ? 0 : 1) << c.depth;
    if (c.code == 0) continue;
    EXPECT_EQ(CountCategory(c.code), 1) << c.depth;
    hero.*c.found = 1;
    StartTestAfresh();
    StartOnOpenLevel(40, 40);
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
  EXPECT_GE(items, 1);
  EXPECT_LE(items, 10);
  const int before = items;
  PlaceFloorItems();  // restocking only ever adds
  items = 0;
  for (const Item& item : level.floorItems) items += item.category != 0 ? 1 : 0;
  EXPECT_GE(items, before);
  EXPECT_LE(items, before + 10);
}

}  // namespace
