// The generated tile sheets and full-screen pictures: sizes, ink in every picture the game's own
// picture functions cut out, transparency where the game overlays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/platform.h"
#include "presentation/map_tiles.h"
#include "views/tile_view_pictures.h"

namespace {

// Pixels equal to this colour are treated as transparent, and every other pixel counts as ink.
constexpr uint32_t kMask = 0xFF00FF;

// Pixels are stored row by row, so At reads index y*width+x; it does no bounds check.
struct Bitmap {
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A failed load is reported with the path, and the bitmap is returned as the platform call left
// it.
Bitmap Load(const std::string& path) {
  Bitmap bitmap;
  EXPECT_TRUE(PlatformLoadBitmap(path.c_str(), bitmap.pixels, bitmap.width, bitmap.height)) << path;
  return bitmap;
}

// Non-mask pixels in the 16 columns from column, rows 0 to 15.
int InkAt(const Bitmap& sheet, int column) {
  // Counts over a 16 by 16 tile whose left edge is a pixel column. Tile 3 of the map sheet, for
  // example, starts at column 48.
  int ink = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = column; x < column + 16; ++x) ink += sheet.At(x, y) != kMask;
  }
  return ink;
}

// Checks a single pixel column over the 16 rows of a sheet.
bool ColumnIsClear(const Bitmap& sheet, int column) {
  for (int y = 0; y < 16; ++y) {
    if (sheet.At(column, y) != kMask) return false;
  }
  return true;
}

// Every picture the game's own picture functions give, with what asked for it: each terrain
// kind in every layout and style, the door overlays, the map's markers, every item the catalogue
// codes can name, and every monster kind.
struct GamePicture {
  std::string what;
  Picture picture;
};

// Pictures on no sheet are left out. This covers terrain kinds 0 to kWater in layouts 1 and 2 and
// styles 0 and 1, every item id from 0 to 1099 in each category from kSupply to kScroll, the floor
// treasures, and monster kinds 2001 to 2052.
std::vector<GamePicture> GamePictures() {
  std::vector<GamePicture> pictures;
  auto add = [&](const std::string& what, Picture picture) {
    if (picture.sheet != TileSheet::kNone) pictures.push_back({what, picture});
  };
  for (int kind = 0; kind <= kWater; ++kind) {
    for (int layout : {1, 2}) {
      for (int style : {0, 1}) {
        add("terrain " + std::to_string(kind) + " layout " + std::to_string(layout) + " style " +
                std::to_string(style),
            TerrainPicture(kind, layout, style));
      }
    }
    add("overlay " + std::to_string(kind), TerrainOverlay(kind));
  }
  for (int tile : {kNotInViewTile, kItemMarkerTile, kTargetCursorTile, kTrapTile, kOtherTrapTile,
                   kShadeTile, kCharacterTile}) {
    add("marker " + std::to_string(tile), MapPicture(tile));
  }
  for (int category = kSupply; category <= kScroll; ++category) {
    for (int id = 0; id < 1100; ++id) {
      Item item{};
      item.category = category;
      item.id = id;
      add("item " + std::to_string(category) + "/" + std::to_string(id), ItemPicture(item));
    }
  }
  for (int category = kCrownOnFloor; category <= kWhiteOrbOnFloor; ++category) {
    Item item{};
    item.category = category;
    add("treasure " + std::to_string(category), ItemPicture(item));
  }
  for (int kind = 2001; kind <= 2052; ++kind) {
    add("monster " + std::to_string(kind), MonsterPicture(kind));
  }
  return pictures;
}

// TileSheet::kNone maps to an empty path; GamePictures never passes it here.
const char* SheetFile(TileSheet sheet) {
  switch (sheet) {
    case TileSheet::kItem:
      return "gfx/item.bmp";
    case TileSheet::kMap:
      return "gfx/map.bmp";
    case TileSheet::kMonster:
      return "gfx/monster.bmp";
    case TileSheet::kWeapon:
      return "gfx/weapon.bmp";
    case TileSheet::kNone:
      break;
  }
  return "";
}

}  // namespace

// Each tile sheet is one tile of 16 pixels high. The widths give 20 map tiles, 30 item tiles, 52
// monster tiles and 49 weapon tiles. The three full-screen pictures are 640 by 480.
TEST(ArtFiles, EveryPictureHasItsExactSize) {
  struct Case {
    const char* path;
    int width, height;
  } cases[] = {{"gfx/map.bmp", 320, 16},     {"gfx/item.bmp", 480, 16},
               {"gfx/monster.bmp", 832, 16}, {"gfx/weapon.bmp", 784, 16},
               {"gfx/title.bmp", 640, 480},  {"gfx/dead.bmp", 640, 480},
               {"gfx/win.bmp", 640, 480}};
  for (const Case& c : cases) {
    Bitmap bitmap = Load(c.path);
    EXPECT_EQ(bitmap.width, c.width) << c.path;
    EXPECT_EQ(bitmap.height, c.height) << c.path;
  }
}

TEST(ArtFiles, EveryPictureTheGameDrawsHasInk) {
  const std::vector<GamePicture> pictures = GamePictures();
  std::map<TileSheet, Bitmap> sheets;
  for (TileSheet sheet :
       {TileSheet::kItem, TileSheet::kMap, TileSheet::kMonster, TileSheet::kWeapon}) {
    sheets[sheet] = Load(SheetFile(sheet));
  }
  for (const GamePicture& game : pictures) {
    // Only the four loaded sheets can occur here, since GamePictures drops kNone, so this lookup
    // never adds an empty bitmap.
    const Bitmap& sheet = sheets[game.picture.sheet];
    // This bound keeps InkAt inside the sheet; a picture past the edge stops the test here.
    ASSERT_LE(game.picture.column + 16, sheet.width) << game.what;
    EXPECT_GT(InkAt(sheet, game.picture.column), 0) << game.what;
  }
  // Each weapon, armour and monster kind has its own picture among them.
  auto pictureOf = [&](const std::string& what) {
    for (const GamePicture& game : pictures) {
      if (game.what == what) return game.picture;
    }
    return Picture{};
  };
  // Weapon ids 601 to 649 are 49 kinds, one per tile of the 784-pixel weapon sheet.
  for (int id = 601; id <= 649; ++id) {
    EXPECT_EQ(pictureOf("item " + std::to_string(kWeapon) + "/" + std::to_string(id)).sheet,
              TileSheet::kWeapon)
        << id;
  }
  for (int id = 701; id <= 707; ++id) {
    EXPECT_EQ(pictureOf("item " + std::to_string(kArmor) + "/" + std::to_string(id)).sheet,
              TileSheet::kItem)
        << id;
  }
}

// The 52 monster kinds fall on 51 distinct tiles, so two kinds share a tile. Tile 42, at pixel
// column 672, is the one tile of the 52 never used, and it must also be blank.
TEST(ArtFiles, TheKindTableUsesEveryMonsterTileButFortyTwoWhichStaysEmpty) {
  std::vector<int> used;
  for (int kind = 2001; kind <= 2052; ++kind) {
    const Picture picture = MonsterPicture(kind);
    ASSERT_EQ(picture.sheet, TileSheet::kMonster) << kind;
    used.push_back(picture.column / 16);
  }
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  EXPECT_EQ(used.size(), 51u);
  EXPECT_FALSE(std::binary_search(used.begin(), used.end(), 42));
  Bitmap monster = Load("gfx/monster.bmp");
  EXPECT_EQ(InkAt(monster, 42 * 16), 0);
}

TEST(ArtFiles, ColumnsSharedByNeighbouringItemPicturesAreClear) {
  Bitmap item = Load("gfx/item.bmp");
  // Bolts|ale, red orb|red potion, shield|torch (two columns).
  for (int column : {111, 320, 383, 384}) EXPECT_TRUE(ColumnIsClear(item, column)) << column;
}

// On the map sheet the shade is tile 8, the open-door overlays are tiles 3 and 4, and the target
// cursor is tile 13. The shade is black where x+y is even and mask elsewhere. Each door overlay
// needs at least 160 of its 256 pixels clear, including pixel 10,10. The cursor's inner 8 by 8
// must be clear.
TEST(ArtFiles, OverlaysLetTheCellBeneathShowThrough) {
  Bitmap map = Load("gfx/map.bmp");
  // The shade: black and mask in a checkerboard.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(map.At(8 * 16 + x, y), (x + y) % 2 == 0 ? 0x000000u : kMask) << x << "," << y;
    }
  }
  // The open-door overlays show a leaf along one side and the floor elsewhere.
  for (int tile : {3, 4}) {
    int clear = 16 * 16 - InkAt(map, tile * 16);
    EXPECT_GE(clear, 16 * 10) << tile;
    EXPECT_EQ(map.At(tile * 16 + 10, 10), kMask) << tile;
  }
  // The target cursor is open in the middle.
  for (int y = 4; y < 12; ++y) {
    for (int x = 4; x < 12; ++x) EXPECT_EQ(map.At(13 * 16 + x, y), kMask);
  }
}

// Every pixel in rows 464 to 471 must have all three channels at 0x40 or below. The channels are
// read from 0xRRGGBB by shifting 16 and 8 and masking with 0xFF.
TEST(ArtFiles, TheDeathLineRowIsDarkEnoughForWhiteText) {
  Bitmap dead = Load("gfx/dead.bmp");
  for (int y = 464; y < 472; ++y) {
    for (int x = 0; x < 640; ++x) {
      uint32_t c = dead.At(x, y);
      int brightest = std::max({c >> 16, (c >> 8) & 0xFF, c & 0xFF});
      ASSERT_LE(brightest, 0x40) << x << "," << y;
    }
  }
}
