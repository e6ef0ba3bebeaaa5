// The generated tile sheets and full-screen pictures: sizes, the pictures the game cuts out,
// transparency where the game overlays, and the generator's refusals and repeatability.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "art_source.h"
#include "bmp_file.h"
#include "platform/platform.h"

namespace {

// Colour the generated sheets store for see-through pixels: RenderPicture turns both '.' and ','
// cells into it. Every ink count below treats any other value as drawn.
constexpr uint32_t kMask = 0xFF00FF;

// Pixels are stored row after row, `width` to a row, as PlatformLoadBitmap fills them. At reads
// pixels[y * width + x] with no bounds check, so on a 320-wide sheet At(3, 1) reads pixels[323],
// and callers must stay inside width and height.
struct Bitmap {
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A failed load is reported with its path as a non-fatal failure, and the test carries on with the
// bitmap as the loader left it.
Bitmap Load(const std::string& path) {
  Bitmap bitmap;
  EXPECT_TRUE(PlatformLoadBitmap(path.c_str(), bitmap.pixels, bitmap.width, bitmap.height)) << path;
  return bitmap;
}

// Non-mask pixels in the 16 columns from column, rows 0 to 15.
int InkAt(const Bitmap& sheet, int column) {
  // Counts the non-mask pixels of the 16x16 cell whose left edge is `column`, giving 0 for a fully
  // clear cell up to 256 for a full one. Tile n starts at column n * 16, so tile 3 covers columns
  // 48 to 63.
  int ink = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = column; x < column + 16; ++x) ink += sheet.At(x, y) != kMask;
  }
  return ink;
}

// True only when all 16 rows of this single column hold the mask colour, checking exactly the
// pixels that two touching pictures share.
bool ColumnIsClear(const Bitmap& sheet, int column) {
  for (int y = 0; y < 16; ++y) {
    if (sheet.At(column, y) != kMask) return false;
  }
  return true;
}

// The item pictures the game draws: tiles by number and pictures by pixel column.
constexpr int kItemTiles[] = {21, 17, 22, 0,  6,  1,  18, 14, 16, 9,  29, 20,
                              2,  13, 5,  15, 11, 27, 3,  10, 4,  12, 28, 26};
// An item picture that starts at a pixel column rather than on the 16-pixel grid; `what` only
// labels failure messages.
struct OffGrid {
  int column;
  const char* what;
};
constexpr OffGrid kItemColumns[] = {{111, "ale"},    {127, "bread"}, {305, "red orb"},
                                    {369, "shield"}, {383, "torch"}, {399, "wand"}};
// Monster tile of kinds 2001 to 2052, in kind order.
constexpr int kMonsterTiles[] = {0,  8,  11, 2,  4,  44, 7,  15, 17, 19, 21, 22, 25,
                                 26, 28, 30, 32, 33, 37, 38, 40, 41, 45, 47, 49, 51,
                                 5,  43, 10, 1,  3,  6,  13, 16, 18, 35, 20, 23, 24,
                                 27, 29, 31, 39, 34, 36, 12, 9,  22, 46, 48, 50, 14};
// Weapon tile of weapons 601 to 649, in id order.
constexpr int kWeaponTiles[] = {11, 47, 12, 13, 25, 42, 39, 36, 8,  37, 23, 27, 10, 17, 32, 20, 35,
                                26, 33, 29, 22, 45, 16, 19, 0,  15, 46, 18, 34, 41, 5,  44, 14, 48,
                                30, 1,  43, 31, 9,  3,  6,  40, 38, 24, 7,  28, 21, 4,  2};

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Tile sheets are a single 16-pixel row of tiles, so each width is 16 times its tile count: 320
// holds 20 map tiles, 480 holds 30 items, 832 holds 52 monsters and 784 holds 49 weapons.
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

// Every cell the game is listed as drawing must hold at least one non-mask pixel. All 20 map tiles
// are checked, but on the other sheets only the tiles and columns named in the tables are checked.
TEST(ArtFiles, EveryPictureTheGameDrawsHasInk) {
  Bitmap map = Load("gfx/map.bmp");
  for (int tile = 0; tile < 20; ++tile) EXPECT_GT(InkAt(map, tile * 16), 0) << "map " << tile;
  Bitmap item = Load("gfx/item.bmp");
  for (int tile : kItemTiles) EXPECT_GT(InkAt(item, tile * 16), 0) << "item " << tile;
  for (const OffGrid& picture : kItemColumns) {
    EXPECT_GT(InkAt(item, picture.column), 0) << picture.what;
  }
  Bitmap monster = Load("gfx/monster.bmp");
  for (int tile : kMonsterTiles) EXPECT_GT(InkAt(monster, tile * 16), 0) << "monster " << tile;
  Bitmap weapon = Load("gfx/weapon.bmp");
  for (int tile : kWeaponTiles) EXPECT_GT(InkAt(weapon, tile * 16), 0) << "weapon " << tile;
}

// The kind table has 52 entries, and 22 appears twice. Sorting and de-duplicating therefore leaves
// 51 distinct tiles out of the sheet's 52 cells, so exactly one tile goes unused. The binary
// search pins that tile as 42, and the sheet must leave it blank.
TEST(ArtFiles, TheKindTableUsesEveryMonsterTileButFortyTwoWhichStaysEmpty) {
  std::vector<int> used(std::begin(kMonsterTiles), std::end(kMonsterTiles));
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  EXPECT_EQ(used.size(), 51u);
  EXPECT_FALSE(std::binary_search(used.begin(), used.end(), 42));
  Bitmap monster = Load("gfx/monster.bmp");
  EXPECT_EQ(InkAt(monster, 42 * 16), 0);
}

// Each listed column belongs to two pictures. Ale starts at 111, the last column of tile 6. Red
// orb (305 to 320) ends where tile 20 begins. Shield (369 to 384) overlaps torch (from 383) by two
// columns. A clear shared column keeps either picture from showing a sliver of the other.
TEST(ArtFiles, ColumnsSharedByNeighbouringItemPicturesAreClear) {
  Bitmap item = Load("gfx/item.bmp");
  // Bolts|ale, red orb|red potion, shield|torch (two columns).
  for (int column : {111, 320, 383, 384}) EXPECT_TRUE(ColumnIsClear(item, column)) << column;
}

TEST(ArtFiles, OverlaysLetTheCellBeneathShowThrough) {
  Bitmap map = Load("gfx/map.bmp");
  // The shade: black and mask in a checkerboard.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // (x + y) % 2 picks the checkerboard: (0,0) must be black and (1,0) mask, so half of the 256
      // pixels let the cell beneath through.
      EXPECT_EQ(map.At(8 * 16 + x, y), (x + y) % 2 == 0 ? 0x000000u : kMask) << x << "," << y;
    }
  }
  // The open-door overlays show a leaf along one side and the floor elsewhere.
  for (int tile : {3, 4}) {
    // Clear pixels are 256 minus the ink, and at least 160 must be clear, so the leaf may cover at
    // most 96 pixels. Pixel (10,10), away from the leaf, must also be mask.
    int clear = 16 * 16 - InkAt(map, tile * 16);
    EXPECT_GE(clear, 16 * 10) << tile;
    EXPECT_EQ(map.At(tile * 16 + 10, 10), kMask) << tile;
  }
  // The target cursor is open in the middle.
  for (int y = 4; y < 12; ++y) {
    // The 8x8 centre of tile 13, rows and columns 4 to 11, must be entirely mask.
    for (int x = 4; x < 12; ++x) EXPECT_EQ(map.At(13 * 16 + x, y), kMask);
  }
}

TEST(ArtFiles, TheDeathLineRowIsDarkEnoughForWhiteText) {
  Bitmap dead = Load("gfx/dead.bmp");
  // Rows 464 to 471 form the eight-pixel band that the test name calls the death line row, 8 rows
  // above the bottom of the 480-row picture.
  for (int y = 464; y < 472; ++y) {
    for (int x = 0; x < 640; ++x) {
      uint32_t c = dead.At(x, y);
      // Splits 0xRRGGBB into its three channels and keeps the largest; for 0x302010 that is 0x30,
      // which is within the limit.
      int brightest = std::max({c >> 16, (c >> 8) & 0xFF, c & 0xFF});
      // ASSERT stops at the first bright pixel instead of reporting every pixel across the
      // 640-wide rows.
      ASSERT_LE(brightest, 0x40) << x << "," << y;
    }
  }
}

TEST(ArtTool, BmpRowsRunBottomUpAndArePaddedToFourBytes) {
  // A 3-wide, 2-high image. At 24 bits each row is 9 bytes, padded to 12, so the file is the
  // 54-byte header plus 24 bytes.
  Image image{3, 2, {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112}};
  std::vector<uint8_t> bytes = EncodeBmp(image);
  ASSERT_EQ(bytes.size(), 54u + 2 * 12);
  EXPECT_EQ(bytes[28], 24);  // bits per pixel
  // First stored row is the bottom one, blue first, padded with three zero bytes.
  std::vector<uint8_t> bottom(bytes.begin() + 54, bytes.begin() + 66);
  EXPECT_EQ(bottom,
            (std::vector<uint8_t>{0x0C, 0x0B, 0x0A, 0x0F, 0x0E, 0x0D, 0x12, 0x11, 0x10, 0, 0, 0}));
}

TEST(ArtTool, OverlappingPicturesMustAgreeOnEverySharedPixel) {
  std::istringstream paletteText(". transparent see-through\n, clear kept clear\nR B42828 red\n");
  Palette palette;
  std::string error;
  ASSERT_TRUE(ParsePalette(paletteText, palette, error)) << error;
  // The first picture fills tile 0 (columns 0 to 15), and the second is placed at column 15. The
  // first picture's 16th character and the second picture's 1st character therefore land on the
  // same pixel in every row.
  auto sheetOf = [](char lastColumnOfFirst, char firstColumnOfSecond) {
    std::string first(15, 'R'), second(15, 'R');
    std::ostringstream text;
    text << "sheet test 48\ntile 0 first\n";
    for (int y = 0; y < 16; ++y) text << first << lastColumnOfFirst << "\n";
    text << "\nat 15 second\n";
    for (int y = 0; y < 16; ++y) text << firstColumnOfSecond << second << "\n";
    return text.str();
  };
  struct Case {
    char a, b;
    bool accepted;
  } cases[] = {{',', ',', true}, {'R', 'R', true}, {',', 'R', false}, {'R', ',', false}};
  for (const Case& c : cases) {
    std::istringstream text(sheetOf(c.a, c.b));
    Sheet sheet;
    ASSERT_TRUE(ParseSheet(text, "test", sheet, error)) << error;
    Image image;
    EXPECT_EQ(ComposeSheet(sheet, palette, image, error), c.accepted) << c.a << c.b;
    if (!c.accepted) {
      EXPECT_NE(error.find("disagree at column 15"), std::string::npos) << error;
    }
  }
}

// Only the four direct neighbours of the 'R' at (1,1) take the outline colour; the diagonals stay
// mask. The ',' at (2,1) renders as mask and is not outlined, and (3,1), two pixels away, stays
// mask.
TEST(ArtTool, TheOutlineRingsAShapeButNotClearPixels) {
  std::istringstream paletteText(". transparent t\n, clear c\nk 140C1C outline\nR B42828 red\n");
  Palette palette;
  std::string error;
  ASSERT_TRUE(ParsePalette(paletteText, palette, error)) << error;
  Picture picture;
  picture.outline = 'k';
  picture.rows = {"....", ".R,.", "...."};
  Image image;
  ASSERT_TRUE(RenderPicture(picture, palette, image, error)) << error;
  std::vector<uint32_t> expected = {kMask,    0x140C1C, kMask, kMask,  // ringed above
                                    0x140C1C, 0xB42828, kMask, kMask,  // the clear pixel stays
                                    kMask,    0x140C1C, kMask, kMask};
  EXPECT_EQ(image.pixels, expected);
}

// Each refusal's message must contain the listed phrase. The last case shows that a palette entry
// with colour FF00FF is refused.
TEST(ArtTool, BadSourcesAreRefusedWithTheirLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"sheet s 32\ntile 0 short\n....\n", "16 rows of 16"},
      {"sheet s 32\nblob 0 what\n", "expected 'tile'"},
      {"sheet s 32\ntile 0\n", "needs a label"},
  };
  for (const Case& c : cases) {
    std::istringstream text(c.text);
    Sheet sheet;
    std::string error;
    EXPECT_FALSE(ParseSheet(text, "src", sheet, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  std::istringstream paletteText("x FF00FF magenta\n");
  Palette palette;
  std::string error;
  EXPECT_FALSE(ParsePalette(paletteText, palette, error));
}

TEST(ArtTool, TwoRunsWriteTheSameBytesAsTheBuild) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "art_test_XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the string's own buffer, which is why `pattern` is passed by
  // data() and then reused as the folder.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path folder = pattern;
  for (const char* run : {"a", "b"}) {
    fs::create_directories(folder / run);
    // Each path is quoted so that folders with spaces survive the shell; std::system returning 0
    // means the generator succeeded.
    std::string command = std::string("\"") + ART_GENERATOR + "\" \"" + ART_SOURCE_FOLDER +
                          "\" \"" + (folder / run).string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  // Each file must be non-empty, identical between the two fresh runs, and identical to the copy
  // under gfx/, so the output does not change from one run to the next.
  for (const char* name : {"map", "item", "monster", "weapon", "title", "dead", "win"}) {
    std::string file = std::string(name) + ".bmp";
    std::string first = ReadBytes(folder / "a" / file);
    EXPECT_FALSE(first.empty()) << file;
    EXPECT_EQ(first, ReadBytes(folder / "b" / file)) << file;
    EXPECT_EQ(first, ReadBytes(fs::path("gfx") / file)) << file;
  }
  fs::remove_all(folder);
}
