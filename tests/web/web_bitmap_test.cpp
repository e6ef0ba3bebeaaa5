// The browser's BMP reader against the desktop's on every generated picture, and on broken files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/web/bitmap_decoder.h"

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every .bmp under gfx/ in the working folder is decoded both ways; counting them keeps an empty
// folder from passing.
TEST(WebBitmap, DecodesEveryPictureOfTheGameAsTheDesktopDoes) {
  int compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator("gfx")) {
    if (entry.path().extension() != ".bmp") continue;
    std::vector<uint32_t> expected;
    int expectedWidth = 0;
    int expectedHeight = 0;
    ASSERT_TRUE(LoadBitmapFile(entry.path().c_str(), expected, expectedWidth, expectedHeight));
    const std::vector<uint8_t> bytes = ReadFile(entry.path());
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(DecodeBitmap(bytes.data(), bytes.size(), pixels, width, height)) << entry.path();
    EXPECT_EQ(width, expectedWidth) << entry.path();
    EXPECT_EQ(height, expectedHeight) << entry.path();
    EXPECT_TRUE(pixels == expected) << entry.path();
    ++compared;
  }
  EXPECT_GT(compared, 0) << "no pictures were generated into gfx/";
}

// A 3x2 picture in the given depth, rows stored bottom-up, with a palette for the small depths.
std::vector<uint8_t> SmallBitmap(int bits) {
  const int width = 3;
  const int height = 2;
  // Rows pad to a multiple of 4 bytes: 3 pixels at 4 bits are 12 bits, giving (12 + 31) / 32 * 4 =
  // 4 bytes; at 24 bits, 72 bits give 12 bytes.
  const int rowBytes = (width * bits + 31) / 32 * 4;
  // Depths up to 8 carry a full table of 2^bits four-byte entries, 1024 bytes at 8 bits.
  const int paletteBytes = bits <= 8 ? (1 << bits) * 4 : 0;
  // 54 is the 14-byte file header plus the 40-byte info header.
  const int offset = 54 + paletteBytes;
  std::vector<uint8_t> file(offset + rowBytes * height, 0);
  auto put32 = [&file](size_t at, uint32_t value) {
    for (int n = 0; n < 4; ++n) file[at + n] = static_cast<uint8_t>(value >> (8 * n));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<uint32_t>(file.size()));
  // Fields follow the BMP layout: pixel offset at 10, info header size at 14, width and height at
  // 18 and 22, planes at 26, depth at 28; compression and palette count stay 0.
  put32(10, offset);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  file[26] = 1;
  file[28] = static_cast<uint8_t>(bits);
  if (bits <= 8) {
    put32(54, 0x000000);  // index 0: black
    put32(58, 0xFF8000);  // index 1: orange
  }
  // The top row (stored last) is black, orange, black; the bottom row all orange.
  for (int stored = 0; stored < height; ++stored) {
    uint8_t* row = file.data() + offset + stored * rowBytes;
    for (int x = 0; x < width; ++x) {
      // Stored row 1 is the top row, where only the middle pixel is orange; zeroed bytes already
      // read as black.
      if (stored == 1 && x != 1) continue;
      if (bits >= 24) {
        row[x * (bits / 8)] = 0x00;  // blue, green, red
        row[x * (bits / 8) + 1] = 0x80;
        row[x * (bits / 8) + 2] = 0xFF;
      } else {
        // Packs index 1 from the high bit down: at 4 bits, x = 2 lands in byte 1 with shift 8 - 4
        // - 0 = 4; at 1 bit, x = 2 shifts by 5.
        row[x * bits / 8] |= static_cast<uint8_t>(1 << (8 - bits - x * bits % 8));
      }
    }
  }
  return file;
}

TEST(WebBitmap, ReadsEachDepthTopRowFirst) {
  const std::vector<uint32_t> expected = {0x000000, 0xFF8000, 0x000000,
                                          0xFF8000, 0xFF8000, 0xFF8000};
  for (int bits : {1, 4, 8, 24, 32}) {
    const std::vector<uint8_t> file = SmallBitmap(bits);
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(DecodeBitmap(file.data(), file.size(), pixels, width, height)) << bits;
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(pixels, expected) << bits << " bits";
  }
}

// Each case breaks an 8-bit picture one way; the decoder must refuse it and leave its outputs as
// they were.
TEST(WebBitmap, RefusesBrokenFilesWithoutTouchingTheResult) {
  struct Case {
    const char* what;
    size_t at;  // where to write value; 0 leaves the header alone
    uint32_t value;
    size_t keep;  // bytes of the file kept; 0 keeps all
  };
  const std::vector<Case> cases = {
      {"not a bitmap", 0, 0, 0},
      {"cut short in the pixels", 0, 0, 60},
      {"cut short in the header", 0, 0, 20},
      {"zero width", 18, 0, 0},
      {"zero height", 22, 0, 0},
      {"width beyond reason", 18, 0x7FFFFFFF, 0},
      {"pixels start past the end", 10, 0xFFFFFF, 0},
      {"run-length compressed", 30, 1, 0},
      {"sixteen bits a pixel", 28, 16, 0},
      {"palette larger than the depth allows", 46, 300, 0},
      {"info header longer than the file", 14, 0x10000, 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = SmallBitmap(8);
    if (std::string(c.what) == "not a bitmap") file[0] = 'X';
    if (c.at != 0) {
      // The value is written little-endian over the four header bytes at c.at.
      for (int n = 0; n < 4; ++n) file[c.at + n] = static_cast<uint8_t>(c.value >> (8 * n));
    }
    if (c.keep != 0) file.resize(c.keep);
    // Sentinel outputs reveal any partial write by a failed decode.
    std::vector<uint32_t> pixels = {7};
    int width = 5;
    int height = 6;
    EXPECT_FALSE(DecodeBitmap(file.data(), file.size(), pixels, width, height)) << c.what;
    EXPECT_EQ(pixels, std::vector<uint32_t>{7}) << c.what;
    EXPECT_EQ(width, 5) << c.what;
    EXPECT_EQ(height, 6) << c.what;
  }
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;
  // A null buffer of length zero is refused too.
  EXPECT_FALSE(DecodeBitmap(nullptr, 0, pixels, width, height));
}

}  // namespace
