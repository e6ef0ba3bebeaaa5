// Loading the tile sheets from the gfx folder: sizes, pixels, and missing or broken files.
#include "presentation/tile_sheets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "presentation/screen.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Appends the lowest size bytes of value, least significant first. For example, 54 as four bytes
// is 0x36 followed by three zero bytes.
void PutLittleEndian(std::vector<char>& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 24-bit bottom-up BMP whose pixel (x, y) has the colour colourAt(x, y).
template <typename ColourAt>
void WriteBitmap(const fs::path& path, int width, int height, ColourAt colourAt) {
  // Each pixel row is padded to a multiple of 4 bytes. A width of 320 gives 960 bytes, already a
  // multiple, while a width of 3 gives 9 bytes rounded up to 12.
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  std::vector<char> bytes = {'B', 'M'};
  // The file size is the 54-byte header plus every padded pixel row.
  PutLittleEndian(bytes, 54 + rowBytes * height, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 54, 4);
  PutLittleEndian(bytes, 40, 4);
  PutLittleEndian(bytes, width, 4);
  PutLittleEndian(bytes, height, 4);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, 24, 2);
  for (int i = 0; i < 6; ++i) PutLittleEndian(bytes, 0, 4);
  // A bitmap with a positive height stores its rows bottom first, so y counts down from height -
  // 1.
  for (int y = height - 1; y >= 0; --y) {
    // A 0xRRGGBB colour written low byte first comes out as blue, green, red.
    for (int x = 0; x < width; ++x) PutLittleEndian(bytes, colourAt(x, y), 3);
    for (int pad = width * 3; pad < rowBytes; ++pad) bytes.push_back(0);
  }
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs each test in a fresh temporary folder, as the game runs in its working folder.
class TileSheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = EnterTempFolder();
    fs::create_directories(folder_.path / "gfx");
  }
  // The sheets are freed after each test, so every test's LoadTileSheets starts from sheets
  // released by the test before it.
  void TearDown() override {
    LeaveTempFolder(folder_);
    FreeTileSheets();
  }
  TempFolder folder_;
};

bool AllMagenta(const Image& image) {
  for (uint32_t pixel : image.pixels) {
    if (pixel != kTransparent) return false;
  }
  return true;
}

// Even with no file present, each sheet keeps its fixed width and a height of 16.
TEST_F(TileSheetsTest, MissingBitmapsLeaveMagentaSheetsOfTheirSizes) {
  LoadTileSheets();
  struct Case {
    TileSheet sheet;
    int width;
  };
  const Case cases[] = {{TileSheet::kItem, 480},
                        {TileSheet::kMap, 320},
                        {TileSheet::kMonster, 832},
                        {TileSheet::kWeapon, 784}};
  for (const Case& c : cases) {
    const Image& image = SheetImage(c.sheet);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, 16);
    EXPECT_EQ(image.pixels.size(), static_cast<size_t>(c.width) * 16);
    EXPECT_TRUE(AllMagenta(image)) << c.width;
  }
}

TEST_F(TileSheetsTest, PresentBitmapIsLoadedAndABrokenOneIsSkipped) {
  WriteBitmap(folder_.path / "gfx" / "map.bmp", 320, 16,
              [](int x, int y) { return static_cast<uint32_t>(x << 8 | y); });
  std::ofstream(folder_.path / "gfx" / "monster.bmp") << "BM not really a bitmap";
  LoadTileSheets();
  const Image& mapSheet = SheetImage(TileSheet::kMap);
  ASSERT_EQ(mapSheet.width, 320);
  // Index 5*320+300 is row 5, column 300, which checks that the top row comes first.
  EXPECT_EQ(mapSheet.pixels[5 * 320 + 300], static_cast<uint32_t>(300 << 8 | 5));
  EXPECT_EQ(SheetImage(TileSheet::kMonster).width, 832);
  EXPECT_TRUE(AllMagenta(SheetImage(TileSheet::kMonster)));

  // The cut picture is handed back as well as drawn on the page.
  ResetScreen();
  // Cutting at sheet x 144 and drawing at page (32, 48) makes page (47, 63) come from sheet (159,
  // 15).
  const Image& cut = DrawSheetPicture(TileSheet::kMap, 16 * 9, 32, 48, false);
  EXPECT_EQ(cut.width, 16);
  EXPECT_EQ(cut.pixels[0], static_cast<uint32_t>(144 << 8 | 0));
  EXPECT_EQ(PagePixels(0)[(48 + 15) * 640 + 32 + 15], static_cast<uint32_t>(159 << 8 | 15));
}

}  // namespace
