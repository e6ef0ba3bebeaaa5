// The tile view: window placement, the picture of every layer, sight, bars, mini-map, underfoot.
#include "views/tile_view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "core/geometry.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "items/underfoot.h"
#include "platform/headless/headless.h"
#include "presentation/screen.h"
#include "presentation/view_frame.h"
#include "views/full_map.h"
#include "views/mini_map.h"
#include "views/tile_view_pictures.h"
#include "views/view_fixture.h"

namespace {

// These are the health-bar colours checked below: green for a healthy bar, red for the character's
// bar at negative hit points.
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kRed = 0xFF0000;

// The source of the pixel at `row` of the view cell that shows level cell (x, y).
PictureSource At(int x, int y, int row) {
  // This maps a level cell through the window origin to its view cell. With the character at (40,
  // 40) the origin is (20, 30), so cell (41, 40) is view cell (21, 10).
  const CellPos origin = ViewOrigin(hero.x, hero.y);
  return SourceAt(0, x - origin.x, y - origin.y, row);
}

// Top-left pixel of the view cell that shows level cell (x, y).
CellPos PixelOf(int x, int y) {
  const CellPos origin = ViewOrigin(hero.x, hero.y);
  // Each view cell is 16 pixels wide and high, so (41, 40) starts at pixel (336, 160).
  return {16 * (x - origin.x), 16 * (y - origin.y)};
}

// An ordinary floor cell shows this rooms floor picture in every row that has nothing else on it.
constexpr PictureSource kRoomsFloor = MapTileSource(7);

// The origin's left edge is x - 20 rounded up to an even number and held between 0 and 40. For
// example, x 23 gives 3, rounded up to 4. The top edge is y - 10 held between 0 and 59, so y 75
// gives 65, held at 59.
TEST(ViewOrigin, MovesTwoColumnsAndOneRowAtATimeAndStopsAtTheEdges) {
  struct Case {
    int x, y, left, top;
  };
  const Case cases[] = {
      {20, 40, 0, 30},  {21, 40, 2, 30},  {22, 40, 2, 30},  {23, 40, 4, 30}, {79, 40, 40, 30},
      {80, 40, 40, 30}, {40, 5, 20, 0},   {40, 10, 20, 0},  {40, 11, 20, 1}, {40, 75, 20, 59},
      {0, 0, 0, 0},     {60, 69, 40, 59}, {59, 68, 40, 58},
  };
  for (const Case& c : cases) {
    const CellPos origin = ViewOrigin(c.x, c.y);
    EXPECT_EQ(origin.x, c.left) << "x " << c.x;
    EXPECT_EQ(origin.y, c.top) << "y " << c.y;
  }
}

TEST_F(ViewTest, CharacterIsDrawnWhereTheWindowPutsIt) {
  // At (79, 75) the origin is (40, 59), which puts the character in view cell (39, 16).
  hero.x = 79;
  hero.y = 75;
  DrawView();
  EXPECT_EQ(SourceAt(0, 39, 16, kCharacterRow), MapTileSource(9));
  EXPECT_EQ(SourceAt(0, 38, 16, kCharacterRow), kRoomsFloor);
}

// After DrawView both pages hold the same pixels. Text printed afterwards reaches page 0 only, so
// the pages then differ.
TEST_F(ViewTest, ComposesOnPageOneAndLeavesBothPagesOnZero) {
  DrawView();
  EXPECT_EQ(0, std::memcmp(PagePixels(0), PagePixels(1), 640 * 480 * sizeof(uint32_t)));
  MoveCursor(1, 1);
  PrintText("@", false);
  EXPECT_EQ(ScreenCharAt(0, 1, 1), '@');
  EXPECT_NE(0, std::memcmp(PagePixels(0), PagePixels(1), 640 * 480 * sizeof(uint32_t)));
}

// Each case puts one terrain kind on (41, 40) under a given layout and tile style. An open door
// draws a floor picture on the terrain row and its door picture (3 or 4) on the door row.
TEST_F(ViewTest, TerrainPictureByKindLayoutAndStyle) {
  struct Case {
    int layout, style, kind, tile, overlay;  // overlay -1: the door row shows the terrain
  };
  const Case cases[] = {
      {1, 0, kRock, 17, -1},
      {1, 1, kSecretWall, 17, -1},
      {2, 1, kRock, 16, -1},
      {2, 0, kSecretWall, 18, -1},
      {1, 1, kFloor, 6, -1},
      {2, 1, kFloor, 5, -1},
      {2, 0, kFloor, 7, -1},
      {1, 0, kUpStairs, 11, -1},
      {2, 1, kDownStairs, 10, -1},
      {2, 0, kDoorEastWest, 2, -1},
      {1, 0, kDoorNorthSouth, 19, -1},
      {1, 1, kOpenDoorNorthSouth, 5, 3},  // open doors stand on the rooms floor in caves too
      {1, 0, kOpenDoorEastWest, 7, 4},
      {2, 1, kOpenDoorEastWest, 5, 4},
      {1, 0, kWater, 1, -1},
  };
  for (const Case& c : cases) {
    level.layout = c.layout;
    level.tileStyle = c.style;
    level.tiles[Cell(41, 40)] = c.kind;
    DrawView();
    // For example, kOpenDoorEastWest in layout 1 expects tile 7 on the terrain row and tile 4 on
    // the door row, while kWater expects tile 1 on both.
    const int overlay = c.overlay == -1 ? c.tile : c.overlay;
    EXPECT_EQ(At(41, 40, kTerrainRow), MapTileSource(c.tile)) << "kind " << c.kind;
    EXPECT_EQ(At(41, 40, kDoorRow), MapTileSource(overlay)) << "kind " << c.kind;
  }
}

// Tile codes 10, 12 and -7 get no terrain picture. Weapon 650, potion 309, category 907, and
// monster kinds 2000, 2053 and 999999 also have no picture, so their cells keep showing the floor.
TEST_F(ViewTest, CodesOutsideThePictureTablesDrawNothing) {
  level.tiles[Cell(41, 40)] = 10;
  level.tiles[Cell(42, 40)] = 12;
  level.tiles[Cell(43, 40)] = -7;
  PlaceItem(41, 41, kWeapon, 650, "Odd blade");
  PlaceItem(42, 41, kPotion, 309, "Odd potion");
  PlaceItem(43, 41, 907, 0, "Odd treasure");
  PlaceMonster(1, 2053, 41, 42, 5, 5);
  PlaceMonster(2, 2000, 42, 42, 5, 5);
  PlaceMonster(3, 999999, 43, 42, 5, 5);
  DrawView();
  for (int x = 41; x <= 43; ++x) {
    EXPECT_EQ(At(x, 40, kTerrainRow).sheet, kNoSheet) << x;
    EXPECT_EQ(At(x, 41, kItemRow), kRoomsFloor) << x;
    EXPECT_EQ(At(x, 42, kMonsterRow), kRoomsFloor) << x;
  }
}

// A found trap with picture 1 shows map tile 14, and a found trap without it shows tile 15. Ring
// 401 is item tile 21, and monster kind 2002 starts 8 cells (128 pixels) into the monster sheet.
TEST_F(ViewTest, LayersInOrderOnOneCell) {
  int32_t* trap = level.traps[Cell(41, 40)];
  trap[kTrapPresent] = 1;
  trap[kTrapFound] = 1;
  trap[kTrapPicture] = 1;
  level.traps[Cell(42, 40)][kTrapPresent] = 1;
  level.traps[Cell(42, 40)][kTrapFound] = 1;
  level.traps[Cell(43, 40)][kTrapPresent] = 1;  // not found yet: not drawn
  PlaceItem(41, 40, kRing, 401, "Ring");
  PlaceMonster(1, 2002, 41, 40, 10, 10);
  DrawView();
  EXPECT_EQ(At(41, 40, kTrapRow), MapTileSource(14));
  EXPECT_EQ(At(42, 40, kTrapRow), MapTileSource(15));
  EXPECT_EQ(At(43, 40, kTrapRow), kRoomsFloor);
  EXPECT_EQ(At(41, 40, kItemRow), ItemTileSource(21));
  EXPECT_EQ(At(41, 40, kMonsterRow), (PictureSource{kMonsterSheetId, 16 * 8}));
  // The cell is in sight, so the shade row still shows the floor.
  EXPECT_EQ(At(41, 40, kShadeRow), kRoomsFloor);
  EXPECT_EQ(At(40, 40, kCharacterRow), MapTileSource(9));
}

// Terrain, door, trap, item, monster and shade are drawn in that order; the character last.
TEST_F(ViewTest, LaterLayersCoverEarlierOnes) {
  // With vision 3, cell (45, 40) is five cells from the character and out of sight.
  hero.vision = 3;
  const auto foundTrap = [](int x, int y) {
    level.traps[Cell(x, y)][kTrapPresent] = 1;
    level.traps[Cell(x, y)][kTrapFound] = 1;
  };
  level.tiles[Cell(41, 40)] = kOpenDoorEastWest;
  level.tiles[Cell(42, 40)] = kOpenDoorEastWest;
  foundTrap(42, 40);
  level.tiles[Cell(43, 40)] = kOpenDoorEastWest;
  foundTrap(43, 40);
  PlaceItem(43, 40, kRing, 401, "Ring");
  foundTrap(41, 41);
  PlaceItem(41, 41, kRing, 401, "Ring");
  PlaceMonster(1, 2001, 41, 41, 4, 4);
  foundTrap(45, 40);
  PlaceItem(45, 40, kRing, 401, "Ring");
  PlaceItem(40, 40, kRing, 401, "Ring");
  PlaceMonster(2, 2001, 40, 40, 4, 4);
  DrawView();
  // Each expectation is the topmost layer: a door over terrain, then a trap over the door, then an
  // item over the trap. On (41, 41) the monster covers the ring, and on (45, 40) the shade (tile
  // 8) covers trap and item. The character covers both item and monster on its own cell.
  EXPECT_EQ(At(41, 40, kOrderRow), MapTileSource(4));
  EXPECT_EQ(At(42, 40, kOrderRow), MapTileSource(15));
  EXPECT_EQ(At(43, 40, kOrderRow), ItemTileSource(21));
  EXPECT_EQ(At(41, 41, kOrderRow), (PictureSource{kMonsterSheetId, 0}));
  EXPECT_EQ(At(45, 40, kOrderRow), MapTileSource(8));
  EXPECT_EQ(At(40, 40, kOrderRow), MapTileSource(9));
}

// Some sources are whole tile indices and others are raw pixel columns in a sheet.
TEST_F(ViewTest, ItemPicturesComeFromTheirSheetColumns) {
  struct Case {
    int category, id;
    PictureSource source;
  };
  const Case cases[] = {
      {kWand, 501, {kItemSheetId, 399}},     {kShield, 801, {kItemSheetId, 369}},
      {kArmor, 701, ItemTileSource(0)},      {kNecklace, 201, ItemTileSource(17)},
      {kScroll, 1001, ItemTileSource(22)},   {kAmmo, 72, ItemTileSource(1)},
      {kLight, 52, {kItemSheetId, 383}},     {kSupply, 102, {kItemSheetId, 111}},
      {kSupply, 105, ItemTileSource(29)},    {kPotion, 308, ItemTileSource(3)},
      {kWeapon, 601, {kWeaponSheetId, 176}}, {kWeapon, 649, {kWeaponSheetId, 32}},
      {902, 0, {kItemSheetId, 305}},         {906, 0, ItemTileSource(26)},
  };
  for (const Case& c : cases) {
    // The same cell is reused, so each PlaceItem replaces the previous case's item before the
    // redraw.
    PlaceItem(41, 40, c.category, c.id, "");
    DrawView();
    EXPECT_EQ(At(41, 40, kItemRow), c.source) << c.category << " " << c.id;
  }
}

// Lit level, radius 3, a wall at x = 42 from y 38 to 42: cells past the radius or behind the
// wall are visible but out of sight.
TEST_F(ViewTest, OutOfSightShowsShadeAndMarkerButNoMonster) {
  hero.vision = 3;
  for (int y = 38; y <= 42; ++y) level.tiles[Cell(42, y)] = kRock;
  struct Case {
    int x, y;
    bool inSight;
  };
  const Case cases[] = {{45, 45, false}, {40, 44, false}, {43, 40, false},
                        {43, 41, false}, {41, 41, true},  {40, 37, true}};
  // Monster slots are numbered from 1, one per case.
  int slot = 1;
  for (const Case& c : cases) {
    PlaceItem(c.x, c.y, kRing, 401, "Ring");
    PlaceMonster(slot++, 2001, c.x, c.y, 4, 4);
  }
  DrawView();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(At(c.x, c.y, kTerrainRow), kRoomsFloor);
    if (c.inSight) {
      EXPECT_EQ(At(c.x, c.y, kItemRow), ItemTileSource(21));
      EXPECT_EQ(At(c.x, c.y, kMonsterRow), (PictureSource{kMonsterSheetId, 0}));
      EXPECT_EQ(At(c.x, c.y, kShadeRow), kRoomsFloor);
    } else {
      // Out of sight, an item shows map tile 12 instead of its own picture, the monster is not
      // drawn and the shade row shows tile 8.
      EXPECT_EQ(At(c.x, c.y, kItemRow), MapTileSource(12));
      EXPECT_EQ(At(c.x, c.y, kMonsterRow), kRoomsFloor);
      EXPECT_EQ(At(c.x, c.y, kShadeRow), MapTileSource(8));
    }
  }
}

// A cell that is not visible shows blank tile 0 on every layer, and the monster's health bar is
// not drawn there either.
TEST_F(ViewTest, CellsNotVisibleShowOnlyTheBlankTile) {
  level.visible[Cell(41, 40)] = 0;
  PlaceItem(41, 40, kRing, 401, "Ring");
  PlaceMonster(1, 2001, 41, 40, 4, 4);
  level.traps[Cell(41, 40)][kTrapPresent] = 1;
  level.traps[Cell(41, 40)][kTrapFound] = 1;
  DrawView();
  for (int row : {kTerrainRow, kTrapRow, kItemRow, kMonsterRow, kShadeRow}) {
    EXPECT_EQ(At(41, 40, row), MapTileSource(0)) << row;
  }
  EXPECT_NE(PagePixel(0, PixelOf(41, 40).x + 8, PixelOf(41, 40).y), kGreen);
}

// The monster at (41, 40) has full hit points (10 of 10). The monsters with 0 and -4 hit points
// get no bar in either colour.
TEST_F(ViewTest, HealthBarsOfMonstersInSightAndOfTheCharacter) {
  PlaceMonster(1, 2001, 41, 40, 10, 10);
  PlaceMonster(2, 2001, 42, 40, 0, 10);
  PlaceMonster(3, 2001, 43, 40, -4, 10);
  DrawView();
  // A bar runs along the cell's top pixel row and the row above it, from its left edge.
  const auto bar = [](int x, int y, int dx = 8) {
    return PagePixel(0, PixelOf(x, y).x + dx, PixelOf(x, y).y);
  };
  const auto above = [](int x, int y) {
    return PagePixel(0, PixelOf(x, y).x + 8, PixelOf(x, y).y - 1);
  };
  EXPECT_EQ(bar(41, 40), kGreen);
  EXPECT_EQ(above(41, 40), kGreen);
  EXPECT_EQ(bar(40, 40), kGreen);
  EXPECT_NE(bar(42, 40), kGreen);
  EXPECT_NE(bar(42, 40), kRed);
  EXPECT_NE(bar(43, 40), kRed);

  hero.hp = -5;  // the character's bar is drawn whatever the sign: leftwards, 4 pixels
  DrawView();
  // The negative bar runs left of the cell's edge, so 2 pixels left of it (dx -2) is red.
  EXPECT_EQ(bar(40, 40, -2), kRed);

  // With health bars off, neither the monster's bar nor the character's bar is drawn.
  level.healthBars = 0;
  DrawView();
  EXPECT_NE(bar(41, 40), kGreen);
  EXPECT_NE(above(41, 40), kGreen);
  EXPECT_NE(bar(40, 40, -2), kRed);
}

// Each level cell's dot has its top-left pixel at (519 + x, 357 + y), so (10, 10) is at (529,
// 367). An unseen cell stays black even with an item on it, and a seen cell with an item is
// yellow.
TEST_F(ViewTest, MiniMapColoursLaterCellsOverEarlierAndTheCharacterOnTop) {
  std::memset(level.seen, 0, sizeof level.seen);
  struct Case {
    int x, y, kind;
    bool seen, item;
    uint32_t colour;
  };
  const Case cases[] = {
      {10, 10, kRock, true, false, 0xFFFFFF},
      {12, 10, kSecretWall, true, false, 0xFFFFFF},
      {14, 10, kDoorEastWest, true, false, 0xD2B48C},
      {16, 10, kDoorNorthSouth, true, false, 0xD2B48C},
      {18, 10, kOpenDoorNorthSouth, true, false, 0x808069},
      {20, 10, kOpenDoorEastWest, true, false, 0x808069},
      {22, 10, kFloor, true, false, 0x808069},
      {24, 10, kWater, true, false, 0x0000FF},
      {26, 10, kUpStairs, true, false, 0xFF8000},
      {28, 10, kDownStairs, true, false, 0xFF8000},
      {30, 10, kFloor, true, true, 0xFFFF00},
      {32, 10, kRock, false, true, 0x000000},
      {41, 41, kRock, true, false, kGreen},  // the character's square covers its corner
  };
  for (const Case& c : cases) {
    level.tiles[Cell(c.x, c.y)] = c.kind;
    level.seen[Cell(c.x, c.y)] = c.seen;
    if (c.item) PlaceItem(c.x, c.y, kRing, 401, "Ring");
  }
  DrawView();
  // A dot's top-left pixel is covered by no later cell.
  for (const Case& c : cases) {
    EXPECT_EQ(PagePixel(0, 519 + c.x, 357 + c.y), c.colour) << c.x << "," << c.y;
  }
  // The character's green square at (40, 40) includes (561, 399). It also reaches (560, 398), the
  // top-left of cell (41, 41).
  EXPECT_EQ(PagePixel(0, 521 + 40, 359 + 40), kGreen);
  // These pixels are on the mini-map's frame, and (600, 438) lies just inside it.
  EXPECT_EQ(PagePixel(0, 517, 355), 0x964514u);
  EXPECT_EQ(PagePixel(0, 602, 440), 0x964514u);
  EXPECT_EQ(PagePixel(0, 601, 439), 0x964514u);
  EXPECT_EQ(PagePixel(0, 600, 438), 0x000000u);
}

TEST_F(ViewTest, MapCellPaintsTheCellThenTheCharacter) {
  hero.x = 5;
  hero.y = 5;
  level.tiles[Cell(10, 10)] = kWater;
  // With these arguments, cell (10, 10) starts at pixel (140, 140) and the character at (5, 5) at
  // (120, 120). The character's square reaches back to x 118.
  DrawMapCell(4, 10, 10, 100, 100, 2);
  EXPECT_EQ(PagePixel(0, 140, 140), 0x0000FFu);
  EXPECT_EQ(PagePixel(0, 142, 142), 0x0000FFu);
  EXPECT_EQ(PagePixel(0, 120, 120), kGreen);
  EXPECT_EQ(PagePixel(0, 118, 122), kGreen);
}

// Runs in a temporary folder whose sounds/ holds the two pick-up effects, with sound on.
class UnderfootTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    sounds_.emplace();
  }
  void TearDown() override { sounds_.reset(); }
  // This reads row 46 from column 3 for 53 characters, the newest line of the message box.
  static std::string NewestMessage() { return ScreenRowText(0, 46).substr(2, 53); }
  // The sound folder is held in an optional so it is created after ViewTest's setup and destroyed
  // in TearDown.
  std::optional<SoundFolder> sounds_;
};

// The 7 coins are added to the coins (3 to 10), to experience (100 to 107) and to total experience
// (200 to 207). The item is then cleared.
TEST_F(UnderfootTest, CoinsAreCollectedAtTheNextRedrawAndGoneFromTheOneAfter) {
  Item& coins = PlaceItem(40, 40, kSupply, 104, "Some coins");
  coins.word[kSupplyAmount] = 7;
  hero.coins = 3;
  hero.experience = 100;
  hero.totalExperience = 200;
  DrawView();
  EXPECT_EQ(hero.coins, 10);
  EXPECT_EQ(hero.experience, 107);
  EXPECT_EQ(hero.totalExperience, 207);
  EXPECT_EQ(coins.category, 0);
  EXPECT_EQ(coins.word[kSupplyAmount], 0);
  // The redraw that collects the coins still shows their picture (item tile 9). The next redraw
  // shows the floor and adds nothing more.
  EXPECT_EQ(At(40, 40, kItemRow), ItemTileSource(9));
  EXPECT_EQ(NewestMessage().rfind("Some coins ", 0), 0u);
  EXPECT_EQ(PlaysOf("coin.wav"), 1);

  DrawView();
  EXPECT_EQ(At(40, 40, kItemRow), kRoomsFloor);
  EXPECT_EQ(hero.coins, 10);
}

// CheckUnderfoot returns the bag's code 105. The message starts with the name with its leading
// blanks trimmed.
TEST_F(UnderfootTest, BagOfCoinsReturnsItsCode) {
  Item& coins = PlaceItem(40, 40, kSupply, 105, "  Bag of coins ");
  coins.word[kSupplyAmount] = 25;
  EXPECT_EQ(CheckUnderfoot(), 105);
  EXPECT_EQ(hero.coins, 25);
  EXPECT_EQ(NewestMessage().rfind("Bag of coins ", 0), 0u);
}

// With nothing on the cell, CheckUnderfoot returns 0 and prints a stairs line.
TEST_F(UnderfootTest, StairsLineOnlyWithoutAnItem) {
  level.tiles[Cell(40, 40)] = kDownStairs;
  EXPECT_EQ(CheckUnderfoot(), 0);
  EXPECT_EQ(NewestMessage().rfind("Stairs down ", 0), 0u);
  level.tiles[Cell(40, 40)] = kUpStairs;
  EXPECT_EQ(CheckUnderfoot(), 0);
  EXPECT_EQ(NewestMessage().rfind("Stairs up ", 0), 0u);

  PlaceItem(40, 40, kWeapon, 601, "Dagger");
  level.tiles[Cell(40, 40)] = kDownStairs;
  DrawView();
  // When an item is on the stairs, the newest line names the item. The line before it is still the
  // earlier "Stairs up", so no new stairs line was written.
  EXPECT_EQ(NewestMessage().rfind("Dagger ", 0), 0u);
  EXPECT_EQ(ScreenRowText(0, 47).substr(2, 10), "Stairs up ");
  EXPECT_EQ(level.floorItems[Cell(40, 40)].category, kWeapon);  // picking up is a command
  EXPECT_EQ(PlaysOf("useitem.wav") + PlaysOf("coin.wav"), 0);
}

// Each treasure sets its found flag, adds 10 to its modifier (2 to 12) and adds 1000 experience.
// It also clears the floor cell and plays useitem.wav.
TEST_F(UnderfootTest, TreasuresSetTheirFlagRaiseTheirModifierAndLeaveTheFloor) {
  struct Case {
    int code;
    const char* name;
    int32_t Character::*found;
    int32_t Character::*modifier;
  };
  const Case cases[] = {
      {901, "Crown of Ostrevin", &Character::foundCrown, &Character::magicAttackMod},
      {902, "Red Orb", &Character::foundRedOrb, &Character::toHitMod},
      {903, "Blue Orb", &Character::foundBlueOrb, &Character::damageMod},
      {904, "Green Orb", &Character::foundGreenOrb, &Character::defenseMod},
      {905, "Yellow Orb", &Character::foundYellowOrb, &Character::armorMod},
      {906, "White Orb", &Character::foundWhiteOrb, &Character::magicDefenseMod},
  };
  int expectedExperience = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hero.*c.modifier = 2;
    PlaceItem(40, 40, c.code, 0, c.name);
    HeadlessFinishSounds();
    DrawView();
    expectedExperience += 1000;
    EXPECT_EQ(hero.*c.found, 1);
    EXPECT_EQ(hero.*c.modifier, 12);
    EXPECT_EQ(hero.experience, expectedExperience);
    EXPECT_EQ(hero.totalExperience, expectedExperience);
    EXPECT_EQ(level.floorItems[Cell(40, 40)].category, 0);
    EXPECT_EQ(NewestMessage().rfind(std::string(c.name) + " ", 0), 0u);
    // The play count keeps growing from case to case, so treasure 90n expects n plays.
    EXPECT_EQ(PlaysOf("useitem.wav"), c.code - 900);
  }
}

// Among these codes, only 901..906 play useitem.wav and only 104 and 105 play coin.wav. The codes
// 900, 907, 103 and 0 stay silent.
TEST(PickupSound, OnlyTreasuresAndCoinsChime) {
  const SoundFolder sounds;
  const std::vector<std::pair<int, const char*>> cases = {
      {900, nullptr}, {901, "useitem.wav"}, {906, "useitem.wav"}, {907, nullptr},
      {103, nullptr}, {104, "coin.wav"},    {105, "coin.wav"},    {0, nullptr}};
  int chimes = 0;
  int clinks = 0;
  for (const auto& [code, file] : cases) {
    HeadlessFinishSounds();
    PlayPickupSound(code);
    // The expected counter is raised only for a code that should make a sound.
    if (file != nullptr) ++(std::string(file) == "coin.wav" ? clinks : chimes);
    EXPECT_EQ(PlaysOf("useitem.wav"), chimes) << code;
    EXPECT_EQ(PlaysOf("coin.wav"), clinks) << code;
  }
}

// Weapons 601..649 are 49 ids with 49 distinct columns, the highest at 48 * 16. Monster kinds
// 2001..2052 are 52 kinds on 51 distinct columns: column 22 * 16 is used twice, by 2012 and 2048,
// and column 42 * 16 is not used.
TEST(PictureTables, EveryWeaponHasItsOwnTileAndOnlyLamiaAndVarghoulShare) {
  std::set<int> weaponColumns;
  Item weapon{};
  weapon.category = kWeapon;
  for (int id = 601; id <= 649; ++id) {
    weapon.id = id;
    const Picture picture = ItemPicture(weapon);
    ASSERT_NE(picture.sheet, TileSheet::kNone) << id;
    weaponColumns.insert(picture.column);
  }
  EXPECT_EQ(weaponColumns.size(), 49u);
  EXPECT_EQ(*weaponColumns.rbegin(), 48 * 16);

  std::multiset<int> monsterColumns;
  for (int kind = 2001; kind <= 2052; ++kind) monsterColumns.insert(MonsterPicture(kind).column);
  EXPECT_EQ(monsterColumns.count(22 * 16), 2u);
  EXPECT_EQ(monsterColumns.count(42 * 16), 0u);
  EXPECT_EQ(std::set<int>(monsterColumns.begin(), monsterColumns.end()).size(), 51u);
  EXPECT_EQ(MonsterPicture(2012).column, MonsterPicture(2048).column);
}

}  // namespace
