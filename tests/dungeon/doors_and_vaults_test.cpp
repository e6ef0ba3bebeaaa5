// Doors and vaults on small drawn maps: where PlaceDoors puts its doors, and what TryVault digs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dice.h"
#include "core/geometry.h"
#include "core/random.h"
#include "core/records.h"
#include "dungeon/finish.h"
#include "dungeon/generator.h"
#include "dungeon/vaults.h"
#include "support/draws.h"
#include "support/fixtures.h"
#include "support/levels.h"

namespace {

using Map = std::vector<std::string>;

// A drawn map's first character lies on this cell; everything around it is rock.
constexpr int kMapX = 10;
constexpr int kMapY = 10;

// The map characters the level catalogue uses: ',' is vault floor, '|' a door with rock to its
// north and south, '-' one with rock to its east and west.
struct MapChar {
  char shown;
  int tile;
  bool vault;
};
constexpr MapChar kMapChars[] = {
    {'#', kRock, false},           {'.', kFloor, false},        {',', kFloor, true},
    {'S', kSecretWall, true},      {'<', kUpStairs, false},     {'>', kDownStairs, false},
    {'|', kDoorNorthSouth, false}, {'-', kDoorEastWest, false},
};

void DrawMap(const Map& map) {
  BuildSolidLevel();
  for (int row = 0; row < static_cast<int>(map.size()); ++row) {
    for (int column = 0; column < static_cast<int>(map[row].size()); ++column) {
      for (const MapChar& c : kMapChars) {
        if (c.shown != map[row][column]) continue;
        level.tiles[Cell(kMapX + column, kMapY + row)] = c.tile;
        level.vault[Cell(kMapX + column, kMapY + row)] = c.vault;
      }
    }
  }
}

// The level where the map was drawn, in the same characters ('?' for anything else).
Map ReadMap(const Map& like) {
  Map map;
  for (int row = 0; row < static_cast<int>(like.size()); ++row) {
    std::string line;
    for (int column = 0; column < static_cast<int>(like[row].size()); ++column) {
      const int cell = Cell(kMapX + column, kMapY + row);
      char shown = '?';
      for (const MapChar& c : kMapChars) {
        const bool vaultShows = c.tile == kFloor || c.tile == kSecretWall;
        if (c.tile == level.tiles[cell] && (!vaultShows || c.vault == (level.vault[cell] == 1))) {
          shown = c.shown;
        }
      }
      line += shown;
    }
    map.push_back(line);
  }
  return map;
}

// Rock everywhere outside the map, as before.
bool OnlyTheMapChanged(const Map& map) {
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) {
      const bool inside = x >= kMapX && y >= kMapY && y < kMapY + static_cast<int>(map.size()) &&
                          x < kMapX + static_cast<int>(map[y - kMapY].size());
      if (!inside && level.tiles[Cell(x, y)] != kRock) return false;
    }
  }
  return true;
}

struct DoorCase {
  const char* what;
  Map before;
  Map after;
};

using DoorMaps = GameTest;

TEST_F(DoorMaps, DoorsStandWhereAGapInRockOpensOntoAFullRowOfFloor) {
  const DoorCase cases[] = {
      {"a corridor enters a room from the west: its last cell",
       {"########", "####...#", "#......#", "####...#", "########"},
       {"########", "####...#", "#..|...#", "####...#", "########"}},
      {"a corridor enters a room from the north: its last cell",
       {"#####", "##.##", "##.##", "#...#", "#...#", "#####"},
       {"#####", "##.##", "##-##", "#...#", "#...#", "#####"}},
      {"a one-cell gap between two rooms takes one door",
       {"#########", "#...#...#", "#.......#", "#...#...#", "#########"},
       {"#########", "#...#...#", "#...|...#", "#...#...#", "#########"}},
      {"a two-cell gap between two rooms takes a door at each end",
       {"##########", "#...##...#", "#........#", "#...##...#", "##########"},
       {"##########", "#...##...#", "#...||...#", "#...##...#", "##########"}},
      {"a door placed earlier in the scan no longer counts as floor",
       {"######", "##.###", "##.###", "#...##", "#..###", "######"},
       {"######", "##.###", "##-###", "#...##", "#..###", "######"}},
      {"open ground with no rock on either side takes none",
       {"######", "#....#", "#....#", "#....#", "######"},
       {"######", "#....#", "#....#", "#....#", "######"}},
  };
  for (const DoorCase& c : cases) {
    StartTestAfresh();
    DrawMap(c.before);
    level.depth = 0;  // no door is locked, so the scan draws nothing that matters
    PlaceDoors();
    EXPECT_EQ(ReadMap(c.after), c.after) << c.what;
    EXPECT_TRUE(OnlyTheMapChanged(c.after)) << c.what;
  }
}

using VaultMaps = GameTest;

TEST_F(VaultMaps, AVaultIsItsRoomAndATunnelSealedByOneSecretWall) {
  // A vault of size 2 (three cells across) two rows below open ground: the tunnel leaves
  // northwards from the middle of the north side, and its last cell, next to the open ground,
  // becomes the secret wall.
  const Map before = {"#######", "#######", "......."};
  const Map after = {"#######", "#######", ".......", "###S###", "###,###",
                     "##,,,##", "##,,,##", "##,,,##", "#######"};
  DrawMap(before);
  level.depth = 1;
  ScriptRandomReals({RealFor(2, 2, 8), kFail, RealFor(kNorth, 1, 4)});
  TryVault(kMapX + 2, kMapY + 5);
  EXPECT_EQ(ScriptedRealsLeft(), 0);
  EXPECT_EQ(ReadMap(after), after);
  EXPECT_TRUE(OnlyTheMapChanged(after));
}

TEST_F(VaultMaps, AVaultItemLiesInsideTheRoomAwayFromItsFirstRowAndColumn) {
  const Map before = {"#######", "#######", "......."};
  DrawMap(before);
  level.depth = 1;
  // The chance of an item is twice the depth; the item's cell is drawn from x + 1.. x + s and
  // y + 1.. y + s.
  ScriptRandomReals({RealFor(2, 2, 8), kPass, RealFor(kMapX + 4, kMapX + 3, kMapX + 4),
                     RealFor(kMapY + 6, kMapY + 6, kMapY + 7)});
  TryVault(kMapX + 2, kMapY + 5);
  EXPECT_NE(level.floorItems[Cell(kMapX + 4, kMapY + 6)].category, kNoItem);
  int items = 0;
  for (const Item& item : level.floorItems) items += item.category != kNoItem;
  EXPECT_EQ(items, 1);
  for (int x = kMapX + 2; x <= kMapX + 4; ++x) {
    for (int y = kMapY + 5; y <= kMapY + 7; ++y) EXPECT_EQ(level.vault[Cell(x, y)], 1);
  }
}

}  // namespace
