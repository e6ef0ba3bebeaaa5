// The picture tables of the tile view and the lookups that read them.
#include "views/tile_view_pictures.h"

#include <array>
#include <vector>

#include "items/catalogue.h"
#include "monsters/catalogue.h"
#include "presentation/tile_sheets.h"

namespace {

constexpr Picture kNoPicture{TileSheet::kNone, 0};

constexpr Picture ItemTile(int n) { return {TileSheet::kItem, n * kTileSize}; }
constexpr Picture ItemColumns(int first) { return {TileSheet::kItem, first}; }
constexpr Picture MapTileOf(int n) { return {TileSheet::kMap, n * kTileSize}; }

// Map tile per TileKind for each pairing of layout and style; -1 where a kind has no picture.
// Open doors stand on the rooms floor in either layout, with their overlay on top.
struct TerrainTiles {
  int caveStyleOne;
  int caveStyleZero;
  int roomsStyleOne;
  int roomsStyleZero;
  int overlay;
};

constexpr int kNone = -1;
constexpr TerrainTiles kNoTerrain{kNone, kNone, kNone, kNone, kNone};
constexpr std::array<TerrainTiles, 12> kTerrainTiles = {{
    kNoTerrain,               // 0: only the unused index-80 row and column
    {17, 17, 16, 18, kNone},  // 1 rock wall
    {17, 17, 16, 18, kNone},  // 2 secret wall looks like any wall
    {6, 6, 5, 7, kNone},      // 3 floor
    {11, 11, 11, 11, kNone},  // 4 stairs up
    {10, 10, 10, 10, kNone},  // 5 stairs down
    {2, 2, 2, 2, kNone},      // 6 closed door, east-west wall
    {19, 19, 19, 19, kNone},  // 7 closed door, north-south wall
    {5, 7, 5, 7, 3},          // 8 open door
    {5, 7, 5, 7, 4},          // 9 open door
    kNoTerrain,               // 10 never used
    {1, 1, 1, 1, kNone},      // 11 water
}};

constexpr int kCaveLayout = 1;

const TerrainTiles& TerrainOf(int tileKind) {
  if (tileKind < 0 || tileKind >= static_cast<int>(kTerrainTiles.size())) return kNoTerrain;
  return kTerrainTiles[tileKind];
}

Picture MapPictureOrNone(int tile) { return tile == kNone ? kNoPicture : MapTileOf(tile); }

// Rings, wands, necklaces, scrolls, armour and shields share one picture per category.
struct CategoryPicture {
  int category;
  Picture picture;
};
constexpr CategoryPicture kCategoryPictures[] = {
    {kRing, ItemTile(21)},   {kWand, ItemColumns(399)}, {kNecklace, ItemTile(17)},
    {kScroll, ItemTile(22)}, {kArmor, ItemTile(0)},     {kShield, ItemColumns(369)},
};

// Every other item is drawn by its kind code.
struct CodePicture {
  int code;
  Picture picture;
};
constexpr CodePicture kCodePictures[] = {
    // ammunition: bolts, arrows, pebbles
    {71, ItemTile(6)},
    {72, ItemTile(1)},
    {73, ItemTile(18)},
    // lights: lantern, torch
    {51, ItemTile(14)},
    {52, ItemColumns(383)},
    // supplies: meat, ale, bread, some coins, bag of coins
    {101, ItemTile(16)},
    {102, ItemColumns(111)},
    {103, ItemColumns(127)},
    {104, ItemTile(9)},
    {105, ItemTile(29)},
    // potions
    {301, ItemTile(20)},
    {302, ItemTile(2)},
    {303, ItemTile(13)},
    {304, ItemTile(5)},
    {305, ItemTile(15)},
    {306, ItemTile(11)},
    {307, ItemTile(27)},
    {308, ItemTile(3)},
    // the crown, then the red, blue, green, yellow and white orbs
    {901, ItemTile(10)},
    {902, ItemColumns(305)},
    {903, ItemTile(4)},
    {904, ItemTile(12)},
    {905, ItemTile(28)},
    {906, ItemTile(26)},
};

// Weapon sheet tile of the weapons 601..649, in id order.
constexpr std::array<int, 49> kWeaponTiles = {
    11, 47, 12, 13, 25, 42, 39, 36, 8,  37, 23, 27, 10, 17, 32, 20, 35,
    26, 33, 29, 22, 45, 16, 19, 0,  15, 46, 18, 34, 41, 5,  44, 14, 48,
    30, 1,  43, 31, 9,  3,  6,  40, 38, 24, 7,  4,  28, 21, 2,
};

// Monster sheet tile of the kinds 2001..2052, in kind order.
constexpr std::array<int, 52> kMonsterTiles = {
    0,  8,  11, 2,  4,  44, 7,  15, 17, 19, 21, 22, 25, 26, 28, 30, 32, 33,
    37, 38, 40, 41, 45, 47, 49, 51, 5,  43, 10, 1,  3,  6,  13, 16, 18, 35,
    20, 23, 24, 27, 29, 31, 39, 34, 36, 12, 9,  22, 46, 48, 50, 14,
};

// The tile at index code - first of a table, or -1 when the code is outside it.
template <std::size_t N>
int TableTile(const std::array<int, N>& table, int first, int code) {
  const int index = code - first;
  if (index < 0 || index >= static_cast<int>(N)) return kNone;
  return table[index];
}

// The pictures cut so far in the open batch, each a copy of the picture as it was cut.
struct CutPicture {
  TileSheet sheet;
  int column;
  Image tile;
};
bool batchOpen = false;
std::vector<CutPicture> cutPictures;

}  // namespace

Picture MapPicture(int tile) { return MapTileOf(tile); }

Picture TerrainPicture(int tileKind, int layout, int tileStyle) {
  const TerrainTiles& tiles = TerrainOf(tileKind);
  const bool styleOne = tileStyle == 1;
  if (layout == kCaveLayout) {
    return MapPictureOrNone(styleOne ? tiles.caveStyleOne : tiles.caveStyleZero);
  }
  return MapPictureOrNone(styleOne ? tiles.roomsStyleOne : tiles.roomsStyleZero);
}

Picture TerrainOverlay(int tileKind) { return MapPictureOrNone(TerrainOf(tileKind).overlay); }

Picture ItemPicture(const Item& item) {
  for (const CategoryPicture& entry : kCategoryPictures) {
    if (entry.category == item.category) return entry.picture;
  }
  const int code = ItemKindCode(item);
  const int weaponTile = TableTile(kWeaponTiles, kFirstWeaponId, code);
  if (weaponTile != kNone) return {TileSheet::kWeapon, weaponTile * kTileSize};
  for (const CodePicture& entry : kCodePictures) {
    if (entry.code == code) return entry.picture;
  }
  return kNoPicture;
}

Picture MonsterPicture(int kind) {
  const int tile = TableTile(kMonsterTiles, kFirstMonsterKind, kind);
  if (tile == kNone) return kNoPicture;
  return {TileSheet::kMonster, tile * kTileSize};
}

void DrawPicture(Picture picture, int px, int py, bool transparent) {
  if (picture.sheet == TileSheet::kNone) return;
  if (!batchOpen) {
    DrawSheetPicture(picture.sheet, picture.column, px, py, transparent);
    return;
  }
  for (const CutPicture& cut : cutPictures) {
    if (cut.sheet == picture.sheet && cut.column == picture.column) {
      DrawTile(cut.tile, px, py, transparent);
      return;
    }
  }
  const Image& cut = DrawSheetPicture(picture.sheet, picture.column, px, py, transparent);
  cutPictures.push_back({picture.sheet, picture.column, cut});
}

void BeginPictureBatch() {
  cutPictures.clear();
  batchOpen = true;
}

void EndPictureBatch() {
  batchOpen = false;
  cutPictures.clear();
}
