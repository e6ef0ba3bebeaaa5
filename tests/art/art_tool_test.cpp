// The art generator and its library: the BMP encoding, the refusals of bad sources, and two runs
// writing the same bytes as the build.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "art_source.h"
#include "bmp_file.h"

namespace {

// Colour that transparent ('.') and clear (',') palette entries render as, which is what
// RenderPicture's expected output uses.
constexpr uint32_t kMask = 0xFF00FF;

// Reads the whole file as bytes; a file that cannot be opened reads as empty, which the
// repeatability test rejects.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(ArtTool, BmpRowsRunBottomUpAndArePaddedToFourBytes) {
  // Three pixels at 3 bytes each make 9 bytes, padded to 12 per row. Two rows after the 54-byte
  // header give 78 bytes.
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
  // Tile 0 spans columns 0 to 15 and the second picture starts at 15, so each row's last character
  // of the first and first character of the second meet on column 15.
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

TEST(ArtTool, TheOutlineRingsAShapeButNotClearPixels) {
  std::istringstream paletteText(". transparent t\n, clear c\nk 140C1C outline\nR B42828 red\n");
  Palette palette;
  std::string error;
  ASSERT_TRUE(ParsePalette(paletteText, palette, error)) << error;
  Picture picture;
  picture.outline = 'k';
  // The outline lands only above, left of and below the 'R', the four orthogonal neighbours that
  // are '.'. The ',' to its right renders as mask without outline, and diagonals stay mask.
  picture.rows = {"....", ".R,.", "...."};
  Image image;
  ASSERT_TRUE(RenderPicture(picture, palette, image, error)) << error;
  std::vector<uint32_t> expected = {kMask,    0x140C1C, kMask, kMask,  // ringed above
                                    0x140C1C, 0xB42828, kMask, kMask,  // the clear pixel stays
                                    kMask,    0x140C1C, kMask, kMask};
  EXPECT_EQ(image.pixels, expected);
}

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
  // A palette entry using FF00FF, the mask colour, must be refused.
  std::istringstream paletteText("x FF00FF magenta\n");
  Palette palette;
  std::string error;
  EXPECT_FALSE(ParsePalette(paletteText, palette, error));
}

TEST(ArtTool, TwoRunsWriteTheSameBytesAsTheBuild) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "art_test_XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so the same string then names the created folder.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path folder = pattern;
  for (const char* run : {"a", "b"}) {
    fs::create_directories(folder / run);
    std::string command = std::string("\"") + ART_GENERATOR + "\" \"" + ART_SOURCE_FOLDER +
                          "\" \"" + (folder / run).string() + "\"";
    // Both runs must exit with status 0 before any output is compared.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  // Each of the seven pictures must match byte for byte across the two runs and against gfx/.
  for (const char* name : {"map", "item", "monster", "weapon", "title", "dead", "win"}) {
    std::string file = std::string(name) + ".bmp";
    std::string first = ReadBytes(folder / "a" / file);
    EXPECT_FALSE(first.empty()) << file;
    EXPECT_EQ(first, ReadBytes(folder / "b" / file)) << file;
    EXPECT_EQ(first, ReadBytes(fs::path("gfx") / file)) << file;
  }
  fs::remove_all(folder);
}
