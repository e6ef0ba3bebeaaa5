// The two in-memory pages: pixels, the text shadow, the cursor and every drawing operation.
#include "presentation/screen.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/random.h"
#include "platform/platform.h"
#include "presentation/font.h"

namespace {

constexpr int kPixels = kScreenWidth * kScreenHeight;
constexpr int kCells = kTextColumns * kTextRows;
constexpr int kCellSize = 8;

// One page: what the player sees, and alongside it the characters printed on it with their
// colours so tests and debugging can read the screen as text.
struct Page {
  std::array<uint32_t, kPixels> pixels;
  std::array<char, kCells> chars;
  std::array<uint32_t, kCells> foregrounds;
  std::array<uint32_t, kCells> backgrounds;
};

Page pages[2];
// Each 8x8 cell of each page remembers when it was last drawn on, by a clock that every drawing
// operation advances. Cells of both pages left alone since the pages were last made equal are
// still equal, so a page copy copies only the cells drawn on since.
uint64_t drawingClock = 0;
std::array<uint64_t, kCells> drawnAt[2];
uint64_t pagesEqualAt = 0;
// Whether every pixel of a page is still the one colour it was cleared to. The pages start out
// black, and a clear of a page that is already all its colour leaves it alone: writing 2.4 MB of
// black at start-up costs more than anything else the title waits for.
std::array<bool, 2> plain = {true, true};
std::array<uint32_t, 2> plainColour = {0, 0};
int workPage = 0;
int visiblePage = 0;
uint32_t foreground = 0xFFFFFF;
uint32_t background = 0x000000;
int cursorRow = 1;
int cursorColumn = 1;
// Whether the visible page differs from what was last presented.
bool visibleChanged = true;

Page& Work() { return pages[workPage]; }

void MarkDrawn() {
  if (workPage == visiblePage) visibleChanged = true;
}

// Notes a drawing on the pixel rectangle (already clipped to the page) of a page.
void Stamp(int page, int x1, int y1, int x2, int y2) {
  ++drawingClock;
  plain[page] = false;
  for (int row = y1 / kCellSize; row <= y2 / kCellSize; ++row) {
    uint64_t* stamps = drawnAt[page].data() + row * kTextColumns;
    std::fill(stamps + x1 / kCellSize, stamps + x2 / kCellSize + 1, drawingClock);
  }
}

int PageIndex(int page) { return page == 1 ? 1 : 0; }

bool InsideText(int row, int column) {
  return row >= 1 && row <= kTextRows && column >= 1 && column <= kTextColumns;
}

int CellIndex(int row, int column) { return (row - 1) * kTextColumns + (column - 1); }

void ClearPage(int index, uint32_t colour) {
  Page& page = pages[index];
  if (!plain[index] || plainColour[index] != colour) page.pixels.fill(colour);
  Stamp(index, 0, 0, kScreenWidth - 1, kScreenHeight - 1);
  plain[index] = true;
  plainColour[index] = colour;
  page.chars.fill(' ');
  page.foregrounds.fill(foreground);
  page.backgrounds.fill(colour);
}

// Fills the pixel rectangle after clipping it to the page; corners already in order.
void FillSpan(int x1, int y1, int x2, int y2, uint32_t colour) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  y2 = std::min(y2, kScreenHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  Stamp(workPage, x1, y1, x2, y2);
  uint32_t* pixels = Work().pixels.data();
  for (int y = y1; y <= y2; ++y) {
    std::fill(pixels + y * kScreenWidth + x1, pixels + y * kScreenWidth + x2 + 1, colour);
  }
}

constexpr int kTileRowPixels = 16;

// A picture's pixel over the page's: magenta lets the page show through. Written as a mask so
// that whole rows become vector blends, where a skipped store would cost a branch per pixel.
inline uint32_t Blend(uint32_t picture, uint32_t page) {
  const uint32_t through = 0u - static_cast<uint32_t>(picture == kTransparent);
  return (page & through) | (picture & ~through);
}

// Copies a row of pixels onto the page, with or without transparency.
inline void CopyRow(const uint32_t* __restrict source, uint32_t* __restrict target, int count,
                    bool transparent) {
  if (!transparent) {
    std::copy(source, source + count, target);
    return;
  }
  for (int i = 0; i < count; ++i) target[i] = Blend(source[i], target[i]);
}

template <int kCount>
inline void CopyRow(const uint32_t* __restrict source, uint32_t* __restrict target,
                    bool transparent) {
  if (!transparent) {
    for (int i = 0; i < kCount; ++i) target[i] = source[i];
    return;
  }
  for (int i = 0; i < kCount; ++i) target[i] = Blend(source[i], target[i]);
}

// For each byte of a glyph row, a mask per pixel (all ones where the ink is): a row of text is
// then drawn as one vector blend of the two colours instead of a choice per pixel.
using InkMasks = std::array<std::array<uint32_t, kCellSize>, 256>;
constexpr InkMasks MakeInkMasks() {
  InkMasks masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int x = 0; x < kCellSize; ++x) masks[bits][x] = (bits & (0x80 >> x)) ? ~0u : 0u;
  }
  return masks;
}
constexpr InkMasks kInkMasks = MakeInkMasks();

void DrawCharacter(int row, int column, char c) {
  if (!InsideText(row, column)) return;
  Page& page = Work();
  const int cell = CellIndex(row, column);
  page.chars[cell] = c;
  page.foregrounds[cell] = foreground;
  page.backgrounds[cell] = background;
  const uint8_t* glyph = kFontGlyphs[static_cast<uint8_t>(c)];
  const int left = (column - 1) * kCellSize;
  const int top = (row - 1) * kCellSize;
  Stamp(workPage, left, top, left, top);
  for (int y = 0; y < kCellSize; ++y) {
    uint32_t* line = page.pixels.data() + (top + y) * kScreenWidth + left;
    const std::array<uint32_t, kCellSize>& ink = kInkMasks[glyph[y]];
    for (int x = 0; x < kCellSize; ++x) line[x] = (foreground & ink[x]) | (background & ~ink[x]);
  }
}

}  // namespace

void OpenWindow() {
  PlatformOpenWindow("Murkhollow 1.0");
  ResetScreen();
}

void ResetScreen() {
  workPage = 0;
  visiblePage = 0;
  foreground = 0xFFFFFF;
  background = 0x000000;
  ClearPage(0, background);
  ClearPage(1, background);
  pagesEqualAt = drawingClock;
  cursorRow = 1;
  cursorColumn = 1;
  visibleChanged = true;
}

void SetPages(int work, int visible) {
  workPage = PageIndex(work);
  visiblePage = PageIndex(visible);
  visibleChanged = true;
}

void CopyPage() {
  visibleChanged = true;
  if (workPage == visiblePage) return;
  const Page& from = pages[workPage];
  Page& to = pages[visiblePage];
  const uint64_t* fromStamps = drawnAt[workPage].data();
  const uint64_t* toStamps = drawnAt[visiblePage].data();
  // Runs of cells along each text row that either page has drawn on since they were equal.
  for (int row = 0; row < kTextRows; ++row) {
    const int rowStart = row * kTextColumns;
    int column = 0;
    while (column < kTextColumns) {
      const auto drawn = [&](int c) {
        return fromStamps[rowStart + c] > pagesEqualAt || toStamps[rowStart + c] > pagesEqualAt;
      };
      if (!drawn(column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < kTextColumns && drawn(column)) ++column;
      const int cells = column - first;
      for (int y = row * kCellSize; y < (row + 1) * kCellSize; ++y) {
        const size_t start = static_cast<size_t>(y) * kScreenWidth + first * kCellSize;
        std::copy_n(from.pixels.begin() + start, cells * kCellSize, to.pixels.begin() + start);
      }
      std::copy_n(from.chars.begin() + rowStart + first, cells,
                  to.chars.begin() + rowStart + first);
      std::copy_n(from.foregrounds.begin() + rowStart + first, cells,
                  to.foregrounds.begin() + rowStart + first);
      std::copy_n(from.backgrounds.begin() + rowStart + first, cells,
                  to.backgrounds.begin() + rowStart + first);
      Stamp(visiblePage, first * kCellSize, row * kCellSize, column * kCellSize - 1,
            row * kCellSize);
    }
  }
  pagesEqualAt = drawingClock;
}

void ClearScreen() {
  ClearPage(workPage, background);
  cursorRow = 1;
  cursorColumn = 1;
  MarkDrawn();
}

void SetColour(uint32_t newForeground, uint32_t newBackground) {
  foreground = newForeground & 0xFFFFFF;
  background = newBackground & 0xFFFFFF;
}

void MoveCursor(int row, int column) {
  cursorRow = row;
  cursorColumn = column;
}

void PrintText(const std::string& text, bool endLine) {
  for (char c : text) {
    // Text running past the last column continues on the next row, as on a terminal.
    if (cursorColumn > kTextColumns) {
      ++cursorRow;
      cursorColumn = 1;
    }
    DrawCharacter(cursorRow, cursorColumn, c);
    ++cursorColumn;
  }
  if (endLine) {
    ++cursorRow;
    cursorColumn = 1;
  }
  if (!text.empty()) MarkDrawn();
}

std::string NumberText(int n) { return std::to_string(n); }

void PrintNumber(int n, bool endLine) {
  std::string text = n >= 0 ? " " : "";
  PrintText(text.append(NumberText(n)), endLine);
}

void PrintCentered(int row, const std::string& text) {
  const double column = 40.0 - static_cast<double>(text.size()) / 2.0;
  MoveCursor(row, RoundHalfEven(column));
  PrintText(text, false);
}

void DrawRectangle(int x1, int y1, int x2, int y2, uint32_t colour, bool filled) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  colour &= 0xFFFFFF;
  if (filled) {
    FillSpan(x1, y1, x2, y2, colour);
  } else {
    FillSpan(x1, y1, x2, y1, colour);
    FillSpan(x1, y2, x2, y2, colour);
    FillSpan(x1, y1, x1, y2, colour);
    FillSpan(x2, y1, x2, y2, colour);
  }
  MarkDrawn();
}

void FillCircle(int x, int y, int radius, uint32_t colour) {
  if (radius < 0) return;
  colour &= 0xFFFFFF;
  for (int dy = -radius; dy <= radius; ++dy) {
    // The widest dx on this row with dx*dx + dy*dy inside the radius.
    int dx = 0;
    while ((dx + 1) * (dx + 1) + dy * dy <= radius * radius) ++dx;
    FillSpan(x - dx, y + dy, x + dx, y + dy, colour);
  }
  MarkDrawn();
}

Image CreateImage(int width, int height) {
  Image image;
  image.width = std::max(width, 0);
  image.height = std::max(height, 0);
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, kTransparent);
  return image;
}

void LoadBitmap(const std::string& file, Image& image) {
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;
  // A missing or unreadable file leaves the image as it was (magenta when freshly created).
  if (!PlatformLoadBitmap(file.c_str(), pixels, width, height)) return;
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return;
  image.width = width;
  image.height = height;
  image.pixels = std::move(pixels);
}

void GrabTile(const Image& image, int x1, int y1, int x2, int y2, Image& tile) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // The tile keeps its buffer from cut to cut: the view cuts hundreds of tiles per redraw.
  tile.width = x2 - x1 + 1;
  tile.height = y2 - y1 + 1;
  tile.pixels.assign(static_cast<size_t>(tile.width) * tile.height, kTransparent);
  // Parts of the rectangle outside the image stay transparent.
  const int fromX = std::max(x1, 0);
  const int toX = std::min(x2, image.width - 1);
  if (fromX > toX) return;
  for (int y = std::max(y1, 0); y <= std::min(y2, image.height - 1); ++y) {
    const uint32_t* source = image.pixels.data() + static_cast<size_t>(y) * image.width;
    std::copy(
        source + fromX, source + toX + 1,
        tile.pixels.begin() + static_cast<std::ptrdiff_t>(y - y1) * tile.width + (fromX - x1));
  }
}

void DrawTile(const Image& tile, int x, int y, bool transparent) {
  const int fromX = std::max(0, -x);
  const int fromY = std::max(0, -y);
  const int toX = std::min(tile.width, kScreenWidth - x);
  const int toY = std::min(tile.height, kScreenHeight - y);
  if (fromX < toX && fromY < toY) Stamp(workPage, x + fromX, y + fromY, x + toX - 1, y + toY - 1);
  uint32_t* pixels = Work().pixels.data();
  // The view's pictures are whole 16-pixel rows; a row of known width unrolls into a few vector
  // moves instead of a call per row.
  if (fromX == 0 && toX == kTileRowPixels && tile.width == kTileRowPixels) {
    for (int ty = fromY; ty < toY; ++ty) {
      CopyRow<kTileRowPixels>(tile.pixels.data() + static_cast<size_t>(ty) * kTileRowPixels,
                              pixels + (y + ty) * kScreenWidth + x, transparent);
    }
  } else {
    for (int ty = fromY; ty < toY; ++ty) {
      const uint32_t* source = tile.pixels.data() + static_cast<size_t>(ty) * tile.width;
      uint32_t* target = pixels + (y + ty) * kScreenWidth + x;
      CopyRow(source + fromX, target + fromX, toX - fromX, transparent);
    }
  }
  MarkDrawn();
}

void PresentVisiblePage() {
  if (!visibleChanged) return;
  PlatformPresent(pages[visiblePage].pixels.data());
  visibleChanged = false;
}

int CursorRow() { return cursorRow; }
int CursorColumn() { return cursorColumn; }
uint32_t ForegroundColour() { return foreground; }
uint32_t BackgroundColour() { return background; }

uint64_t DrawingClock() { return drawingClock; }

uint64_t CellDrawnAt(int page, int row, int column) {
  if (!InsideText(row, column)) return 0;
  return drawnAt[PageIndex(page)][CellIndex(row, column)];
}

int VisiblePage() { return visiblePage; }

const uint32_t* PagePixels(int page) { return pages[PageIndex(page)].pixels.data(); }

char ScreenCharAt(int page, int row, int column) {
  if (!InsideText(row, column)) return ' ';
  return pages[PageIndex(page)].chars[CellIndex(row, column)];
}

uint32_t ScreenForegroundAt(int page, int row, int column) {
  if (!InsideText(row, column)) return 0;
  return pages[PageIndex(page)].foregrounds[CellIndex(row, column)];
}

uint32_t ScreenBackgroundAt(int page, int row, int column) {
  if (!InsideText(row, column)) return 0;
  return pages[PageIndex(page)].backgrounds[CellIndex(row, column)];
}

std::string ScreenRowText(int page, int row) {
  if (row < 1 || row > kTextRows) return std::string(kTextColumns, ' ');
  const auto& chars = pages[PageIndex(page)].chars;
  return std::string(chars.begin() + CellIndex(row, 1), chars.begin() + CellIndex(row, 1) + 80);
}

namespace {
// The pages are blank and black from the start, even before OpenWindow.
const bool screenStartsCleared = (ResetScreen(), true);
}  // namespace
