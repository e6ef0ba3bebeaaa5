// Drawing on the pages: text and its shadow, numbers, centring, rectangles, circles and tiles.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"
#include "presentation/font.h"
#include "support/bitmap_file.h"
#include "support/screen_fixture.h"

namespace {

using ScreenDrawing = ScreenTest;

// Every pixel of a text cell must be the glyph's ink in the foreground colour, the rest paper.
void ExpectCellDrawn(int row, int column, unsigned char c, uint32_t ink, uint32_t paper) {
  // Cell (row, column) is 1-based and starts at pixel x 8*(column-1), y 8*(row-1) on a page 640
  // pixels wide. For example, row 3, column 5 starts at x 32, y 16.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Each glyph row is one byte whose highest bit is the leftmost pixel, so 0x80 >> x tests
      // column x.
      const bool set = kFontGlyphs[c][y] & (0x80 >> x);
      const uint32_t pixel = PagePixels(0)[(8 * (row - 1) + y) * 640 + 8 * (column - 1) + x];
      // ASSERT_EQ returns from this helper at the first wrong pixel, so one bad glyph gives one
      // failure instead of up to 64.
      ASSERT_EQ(pixel, set ? ink : paper) << "char " << int(c) << " x " << x << " y " << y;
    }
  }
}

TEST(Font, EveryPrintableCharacterAndFramePieceHasInk) {
  // Codes 33 to 126 are the printable ASCII characters except space. Space is checked separately
  // below and must be blank.
  for (int c = 33; c <= 126; ++c) {
    int ink = 0;
    for (int y = 0; y < 8; ++y) ink |= kFontGlyphs[c][y];
    EXPECT_NE(ink, 0) << "character " << c;
  }
  for (int c : {0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC}) {
    // Frame pieces meet their neighbours: the horizontal bar reaches both edges of the cell.
    int ink = 0;
    for (int y = 0; y < 8; ++y) ink |= kFontGlyphs[c][y];
    EXPECT_NE(ink, 0) << "frame piece " << c;
  }
  // Only rows 2 and 5 of this glyph must have all eight bits set; its other rows are not checked.
  EXPECT_EQ(kFontGlyphs[0xCD][2], 0xFF);
  EXPECT_EQ(kFontGlyphs[0xCD][5], 0xFF);
  // Space must be all paper, so indexing the table with ' ' must give eight empty rows.
  for (int y = 0; y < 8; ++y) EXPECT_EQ(kFontGlyphs[' '][y], 0);
}

TEST_F(ScreenDrawing, PrintTextDrawsGlyphsInItsColoursAndKeepsTheShadow) {
  // The foreground comes first and the background second, which is why the checks below read ink
  // as the first colour and paper as the second.
  SetColour(0xE32636, 0x120A8F);
  MoveCursor(3, 5);
  // The \xC9 byte is above 127 and goes through the same path: it is drawn from the same table and
  // kept as the same char in the shadow. Passing true ends the line afterwards.
  PrintText("Ag\xC9", true);
  ExpectCellDrawn(3, 5, 'A', 0xE32636, 0x120A8F);
  ExpectCellDrawn(3, 6, 'g', 0xE32636, 0x120A8F);
  ExpectCellDrawn(3, 7, 0xC9, 0xE32636, 0x120A8F);
  EXPECT_EQ(ScreenCharAt(0, 3, 5), 'A');
  EXPECT_EQ(ScreenCharAt(0, 3, 7), '\xC9');
  EXPECT_EQ(ScreenForegroundAt(0, 3, 6), 0xE32636u);
  EXPECT_EQ(ScreenBackgroundAt(0, 3, 6), 0x120A8Fu);
  // The shadow row is 80 blank-padded characters. Columns 1 to 4 were never written, so the first
  // eight are four blanks, the three printed characters and one blank.
  EXPECT_EQ(ScreenRowText(0, 3).substr(0, 8), "    Ag\xC9 ");
  EXPECT_EQ(ScreenRowText(0, 3).size(), 80u);
  // endLine: the next text starts at column 1 of the following row.
  EXPECT_EQ(CursorRow(), 4);
  EXPECT_EQ(CursorColumn(), 1);
  // The cell's pixels lie at x 32..39, y 16..23; the cell to the left is untouched.
  EXPECT_EQ(PixelAt(0, 31, 16), 0u);
}

TEST_F(ScreenDrawing, TextPastTheLastColumnContinuesOnTheNextRowAndOffTheGridIsDropped) {
  // Columns 79 and 80 take 'a' and 'b', and 'c' moves on to column 1 of row 6.
  MoveCursor(5, 79);
  PrintText("abc", false);
  EXPECT_EQ(ScreenRowText(0, 5).substr(78), "ab");
  EXPECT_EQ(ScreenCharAt(0, 6, 1), 'c');
  // Row 60 is the last text row, since 480 / 8 = 60. 'x' fits at column 80, and 'y' and 'z' would
  // fall on row 61.
  MoveCursor(60, 80);
  PrintText("xyz", false);  // would be row 61: nothing drawn, nothing broken
  EXPECT_EQ(ScreenCharAt(0, 60, 80), 'x');
  // Starting at column -2 puts '1', '2' and '3' at columns -2, -1 and 0, all off the grid. Only
  // '4' lands, in column 1.
  MoveCursor(1, -2);
  PrintText("1234", false);
  EXPECT_EQ(ScreenRowText(0, 1).substr(0, 2), "4 ");
}

TEST_F(ScreenDrawing, ClearScreenFillsTheBackgroundAndEmptiesTheShadow) {
  // Text is printed first so that the clear has something in the shadow to empty.
  PrintText("hello", false);
  SetColour(0xFFFF00, 0x120A8F);
  ClearScreen();
  EXPECT_EQ(ScreenRowText(0, 1), std::string(80, ' '));
  // Both corner pixels take the background colour from SetColour, not the foreground, which shows
  // the whole page was filled.
  EXPECT_EQ(PixelAt(0, 0, 0), 0x120A8Fu);
  EXPECT_EQ(PixelAt(0, 639, 479), 0x120A8Fu);
  // Clearing also sends the cursor home.
  EXPECT_EQ(CursorRow(), 1);
  EXPECT_EQ(CursorColumn(), 1);
  // Only the work page is cleared.
  EXPECT_EQ(PixelAt(1, 0, 0), 0u);
}

TEST_F(ScreenDrawing, PrintCenteredRoundsHalvesToEven) {
  struct Case {
    int length;
    int column;
  };
  // 40 - len/2: 3 -> 38.5 -> 38, 4 -> 38, 5 -> 37.5 -> 38, 31 -> 24.5 -> 24, 1 -> 39.5 -> 40.
  for (Case c : {Case{3, 38}, Case{4, 38}, Case{5, 38}, Case{31, 24}, Case{1, 40}, Case{2, 39},
                 Case{80, 0}}) {
    // Resetting before each case stops an earlier case's x's from being found by row.find.
    ResetScreen();
    const std::string text(c.length, 'x');
    PrintCentered(7, text);
    const std::string row = ScreenRowText(0, 7);
    // find gives a 0-based index, and adding 1 turns it into a column. For example, length 4
    // leaves 37 blanks, so the first x is at index 37, which is column 38.
    const int first = static_cast<int>(row.find('x')) + 1;
    // A column below 1 arises only for length 80: 40 - 80/2 = 0, which is one column left of the
    // grid, so 79 x's fit.
    if (c.column >= 1) {
      EXPECT_EQ(first, c.column) << "length " << c.length;
    } else {
      // Starting left of column 1, the first character is dropped off the grid.
      EXPECT_EQ(row, std::string(79, 'x') + ' ') << "length " << c.length;
    }
    // Centring does not end the line, so the cursor stays on row 7.
    EXPECT_EQ(CursorRow(), 7);
  }
}

TEST_F(ScreenDrawing, NumbersCarryALeadingBlankOnlyWhenPrinted) {
  struct Case {
    int n;
    const char* printed;
    const char* text;
  };
  // Non-negative numbers are printed with a leading blank, and negative ones have the minus sign
  // in that place. NumberText never adds the blank. INT_MIN checks the most negative int, whose
  // magnitude does not fit in an int.
  for (Case c : {Case{0, " 0", "0"}, Case{7, " 7", "7"}, Case{1234, " 1234", "1234"},
                 Case{-5, "-5", "-5"}, Case{INT_MIN, "-2147483648", "-2147483648"}}) {
    ResetScreen();
    PrintNumber(c.n, false);
    // Comparing one character past the printed text checks that nothing follows it. For example, "
    // 7" is checked as " 7 ".
    EXPECT_EQ(ScreenRowText(0, 1).substr(0, std::string(c.printed).size() + 1),
              std::string(c.printed) + " ");
    EXPECT_EQ(NumberText(c.n), c.text);
  }
  ResetScreen();
  // Passing true ends the line, which leaves the cursor at column 1 of row 2.
  PrintNumber(3, true);
  EXPECT_EQ(CursorRow(), 2);
  EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(ScreenDrawing, RectanglesIncludeBothCornersInEitherOrder) {
  DrawRectangle(10, 20, 13, 25, 0x00FF00, false);
  // The page is copied here so the call with swapped corners can be compared with it pixel by
  // pixel after ResetScreen.
  std::vector<uint32_t> forward(PagePixels(0), PagePixels(0) + 640 * 480);
  ResetScreen();
  DrawRectangle(13, 25, 10, 20, 0x00FF00, false);
  EXPECT_TRUE(std::equal(forward.begin(), forward.end(), PagePixels(0)));
  // These are the four corners, plus one point on the top edge and one on the left edge.
  for (auto [x, y] : {std::pair{10, 20}, {13, 20}, {10, 25}, {13, 25}, {11, 20}, {10, 23}}) {
    EXPECT_EQ(PixelAt(0, x, y), 0x00FF00u) << x << "," << y;
  }
  EXPECT_EQ(PixelAt(0, 11, 21), 0u);  // an outline leaves the inside alone
  EXPECT_EQ(PixelAt(0, 14, 20), 0u);
  EXPECT_EQ(PixelAt(0, 10, 26), 0u);

  // The filled call paints over the green outline as well. Counting red pixels therefore counts
  // the whole area: columns 10..13 by rows 20..25 is 4 * 6 = 24.
  DrawRectangle(13, 25, 10, 20, 0xFF0000, true);
  int red = 0;
  for (int i = 0; i < 640 * 480; ++i) red += PagePixels(0)[i] == 0xFF0000;
  EXPECT_EQ(red, 4 * 6);
  // Off the page edges: clipped, nothing outside is touched.
  DrawRectangle(-5, -5, 700, 500, 0x0000FF, false);
  EXPECT_EQ(PixelAt(0, 0, 100), 0u);
  // Filled, the same rectangle is clipped to the page and covers it down to the last pixel.
  DrawRectangle(-5, -5, 700, 500, 0x0000FF, true);
  EXPECT_EQ(PixelAt(0, 639, 479), 0x0000FFu);
}

TEST_F(ScreenDrawing, FillCircleCoversTheDiscOnly) {
  // With radius 3, the pixels (103, 100) and (100, 97) lie at distance 3 and are inside. (104,
  // 100) lies at distance 4 and (103, 103) at about 4.24, so both are outside.
  FillCircle(100, 100, 3, 0xFFFFFF);
  EXPECT_EQ(PixelAt(0, 100, 100), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(0, 103, 100), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(0, 100, 97), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(0, 104, 100), 0u);
  EXPECT_EQ(PixelAt(0, 103, 103), 0u);
  // With its centre on the page corner, three quarters of the disc is off the page.
  FillCircle(0, 0, 5, 0x123456);  // partly off the page
  EXPECT_EQ(PixelAt(0, 0, 0), 0x123456u);
}

// A 4x4 tile: magenta corners, the rest coloured by position.
Image TestTile() {
  // Pixel (x, y) gets 0x010000*(x+1) + (y+1), so (1, 0) is 0x020001 and (3, 2) is 0x040003.
  // Indices 0 and 15 are the top-left and bottom-right corners.
  Image tile = CreateImage(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) tile.pixels[y * 4 + x] = 0x010000 * (x + 1) + (y + 1);
  }
  tile.pixels[0] = kTransparent;
  tile.pixels[15] = kTransparent;
  return tile;
}

TEST_F(ScreenDrawing, CreateImageIsTransparentMagenta) {
  const Image image = CreateImage(3, 2);
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  // A new image has width * height pixels stored row by row, all 0xFF00FF, so 3 by 2 gives six.
  EXPECT_EQ(image.pixels, std::vector<uint32_t>(6, 0xFF00FF));
}

TEST_F(ScreenDrawing, DrawTileSkipsMagentaOnlyWhenTransparent) {
  // The grey background lets skipped pixels be told apart both from tile pixels and from the zero
  // black of a fresh page.
  DrawRectangle(0, 0, 639, 479, 0x777777, true);
  const Image tile = TestTile();
  DrawTile(tile, 100, 50, true);
  EXPECT_EQ(PixelAt(0, 100, 50), 0x777777u);
  EXPECT_EQ(PixelAt(0, 103, 53), 0x777777u);
  EXPECT_EQ(PixelAt(0, 101, 50), 0x020001u);
  EXPECT_EQ(PixelAt(0, 103, 52), 0x040003u);
  // Drawn without transparency, the magenta corner is copied as it is.
  DrawTile(tile, 100, 50, false);
  EXPECT_EQ(PixelAt(0, 100, 50), kTransparent);
}

TEST_F(ScreenDrawing, DrawTileIsClippedAtEveryEdge) {
  const Image tile = TestTile();
  // At (638, 477) only columns 0..1 and rows 0..2 of the tile fit. Page (639, 479) is tile (1, 2),
  // which is 0x020003.
  DrawTile(tile, 638, 477, false);
  EXPECT_EQ(PixelAt(0, 638, 477), kTransparent);
  EXPECT_EQ(PixelAt(0, 639, 479), 0x020003u);
  // Row 478 is inside the tile's rows, so a row running past x 639 would show up here at x 0.
  EXPECT_EQ(PixelAt(0, 0, 478), 0u);  // nothing wrapped onto the next row
  // At (-2, -3) only tile columns 2..3 of row 3 land on the page. Page (0, 0) is tile (2, 3),
  // which is 0x030004. Page (1, 0) is tile (3, 3), index 15, which is transparent.
  DrawTile(tile, -2, -3, false);
  EXPECT_EQ(PixelAt(0, 0, 0), 0x030004u);
  EXPECT_EQ(PixelAt(0, 1, 0), kTransparent);
  // These two calls only have to return; no pixel is checked after them.
  DrawTile(tile, 640, 0, false);  // wholly off the page
  DrawTile(tile, -4, -4, false);
}

TEST_F(ScreenDrawing, GrabTileSwapsReversedCorners) {
  Image sheet = CreateImage(8, 8);
  // Each sheet pixel holds its own index, so a grabbed value names where it came from.
  for (int i = 0; i < 64; ++i) sheet.pixels[i] = i;
  Image forward;
  Image reversed;
  // The corners are inclusive: x 2..5 and y 3..4 make a 4 by 2 tile. Row 3 starts at 3*8+2 = 26
  // and row 4 at 34.
  GrabTile(sheet, 2, 3, 5, 4, forward);
  GrabTile(sheet, 5, 4, 2, 3, reversed);
  EXPECT_EQ(forward.width, 4);
  EXPECT_EQ(forward.height, 2);
  EXPECT_EQ(forward.pixels, (std::vector<uint32_t>{26, 27, 28, 29, 34, 35, 36, 37}));
  EXPECT_EQ(reversed.width, forward.width);
  EXPECT_EQ(reversed.pixels, forward.pixels);
  // Beyond the sheet the tile stays transparent.
  Image edge;
  // The corners (7, 7) and (8, 8) span 2 by 2, but only (7, 7), whose value is 63, lies on the 8
  // by 8 sheet.
  GrabTile(sheet, 7, 7, 8, 8, edge);
  EXPECT_EQ(edge.pixels, (std::vector<uint32_t>{63, kTransparent, kTransparent, kTransparent}));
}

class Bitmaps : public ScreenTest {
 protected:
  // The fixture member is built before each test body and destroyed after it, around the files
  // that the tests below name by bare relative paths.
  ScratchFolder scratch;
};

TEST_F(Bitmaps, LoadBitmapReadsPixelsTopRowFirst) {
  // Pixel (x, y) has the colour 0x100000*x + 0x10*y + 1, so (2, 1) is 0x200011. It must appear in
  // the second row of the result.
  WriteBmpFile("sheet.bmp", 3, 2, [](int x, int y) { return 0x100000u * x + 0x10u * y + 1; });
  Image image = CreateImage(3, 2);
  LoadBitmap("sheet.bmp", image);
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.pixels,
            (std::vector<uint32_t>{0x000001, 0x100001, 0x200001, 0x000011, 0x100011, 0x200011}));
}

TEST_F(Bitmaps, MissingOrMalformedBitmapLeavesTheImageMagenta) {
  // The file starts with "BM" but is far too short for a bitmap.
  std::ofstream("broken.bmp") << "BM this is not a bitmap";
  for (const char* file : {"absent.bmp", "broken.bmp"}) {
    Image image = CreateImage(16, 16);
    LoadBitmap(file, image);
    EXPECT_EQ(image.width, 16);
    // A failed load leaves the image with its size and all of its magenta unchanged.
    EXPECT_EQ(image.pixels, std::vector<uint32_t>(256, kTransparent)) << file;
  }
}

TEST_F(ScreenDrawing, OnlyAChangedVisiblePageIsPresented) {
  // The first present sets the baseline count. A second present with nothing drawn must add none.
  PresentVisiblePage();
  const int shown = HeadlessPresentCount();
  PresentVisiblePage();
  EXPECT_EQ(HeadlessPresentCount(), shown);

  // Drawing on the hidden page changes nothing the player sees.
  SetPages(1, 0);
  // The count is taken after this present, so that a present caused by the switch itself is not
  // charged to the hidden drawing.
  PresentVisiblePage();
  const int afterSwitch = HeadlessPresentCount();
  PrintText("hidden", false);
  DrawRectangle(0, 0, 5, 5, 0xFFFFFF, true);
  PresentVisiblePage();
  EXPECT_EQ(HeadlessPresentCount(), afterSwitch);
  EXPECT_EQ(HeadlessPresentedPage()[0], 0u);

  // The copy brings the hidden page's drawing onto the shown page 0, so the next present happens
  // and shows the white rectangle's corner.
  CopyPage();
  PresentVisiblePage();
  EXPECT_EQ(HeadlessPresentCount(), afterSwitch + 1);
  EXPECT_EQ(HeadlessPresentedPage()[0], 0xFFFFFFu);
  EXPECT_EQ(ScreenCharAt(0, 1, 1), 'h');  // the copy carries the text shadow too

  // Drawing now goes to the shown page again, so any drawing changes it and causes exactly one
  // present.
  SetPages(0, 0);
  PresentVisiblePage();
  const int afterBack = HeadlessPresentCount();
  PrintText("x", false);
  PresentVisiblePage();
  EXPECT_EQ(HeadlessPresentCount(), afterBack + 1);
}

// A copy copies only what either page drew since they were last equal; after it the shown page
// must be the composed one everywhere, text and colours included, whatever drew where.
TEST_F(ScreenDrawing, ACopyMakesTheShownPageTheComposedOneEverywhere) {
  Image tile = CreateImage(16, 16);
  // The first 40 pixels, which fill rows 0..1 and half of row 2, stay magenta so that transparent
  // drawing skips part of the tile.
  std::fill(tile.pixels.begin() + 40, tile.pixels.end(), 0x2468ACu);
  // Two pages count as the same only if every shadow cell matches in character, foreground and
  // background, and every pixel matches.
  const auto samePages = [] {
    for (int row = 1; row <= kTextRows; ++row) {
      for (int column = 1; column <= kTextColumns; ++column) {
        if (ScreenCharAt(0, row, column) != ScreenCharAt(1, row, column) ||
            ScreenForegroundAt(0, row, column) != ScreenForegroundAt(1, row, column) ||
            ScreenBackgroundAt(0, row, column) != ScreenBackgroundAt(1, row, column)) {
          return false;
        }
      }
    }
    return std::equal(PagePixels(0), PagePixels(0) + 640 * 480, PagePixels(1));
  };
  // Each round draws on the shown page, then composes on the hidden one and copies it.
  const std::vector<std::pair<std::function<void()>, std::function<void()>>> rounds = {
      {[] {}, [&] { DrawTile(tile, 630, 470, true); }},
      {[] { PrintText("over the shown page", true); },
       [] { DrawRectangle(100, 50, 300, 60, 0xFF8000, true); }},
      {[] { FillCircle(320, 240, 30, 0x00FFFF); }, [&] { DrawTile(tile, -5, -9, false); }},
      {[] {
         SetColour(0x808080, 0x102030);
         ClearScreen();
       },
       [] {
         MoveCursor(60, 75);
         PrintText("wraps past the last column", false);
       }},
      {[] { DrawRectangle(0, 470, 639, 479, 0x00FF00, false); }, [] {}},
  };
  // The pages must match after each round. Later rounds therefore also check drawing that overlaps
  // what earlier rounds left on either page.
  for (const auto& [onShown, onHidden] : rounds) {
    SetPages(0, 0);
    onShown();
    SetPages(1, 0);
    onHidden();
    CopyPage();
    EXPECT_TRUE(samePages());
  }
}

}  // namespace
