// Screen and keyboard services: two 640x480 pages, an 80x60 text grid, images, tiles and keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kTextColumns = 80;
constexpr int kTextRows = 60;
constexpr uint32_t kTransparent = 0xFF00FF;

// An off-screen picture: a tile sheet, a full-screen bitmap or one cut tile.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row
};

// Opens the 640x480 window titled "Murkhollow 1.0" over two black pages.
void OpenWindow();
// Back to the state of a fresh start: both pages, shadows and cursor cleared, pages 0 and 0,
// white on black. Tests call it so no picture leaks from one case into the next.
void ResetScreen();
void SetPages(int work, int visible);
void CopyPage();
void ClearScreen();
void SetColour(uint32_t foreground, uint32_t background);
void MoveCursor(int row, int column);
void PrintText(const std::string& text, bool endLine);
void PrintNumber(int n, bool endLine);
std::string NumberText(int n);
void PrintCentered(int row, const std::string& text);
void DrawRectangle(int x1, int y1, int x2, int y2, uint32_t colour, bool filled);
void FillCircle(int x, int y, int radius, uint32_t colour);

Image CreateImage(int width, int height);
void LoadBitmap(const std::string& file, Image& image);
void GrabTile(const Image& image, int x1, int y1, int x2, int y2, Image& tile);
void DrawTile(const Image& tile, int x, int y, bool transparent);

// Keys: "" when none is waiting, one character, or "\xff" + scan code for extended keys.
std::string ReadKey();
void WaitKey();
void FlushKeys();  // discards every key waiting
std::string ReadLine(const std::string& prompt, bool question);
void Pause(int ms);
// Shows the visible page when it changed since it was last shown.
void PresentVisiblePage();

// The text cursor (1-based row and column) and the current colours.
int CursorRow();
int CursorColumn();
uint32_t ForegroundColour();
uint32_t BackgroundColour();

// A count that every drawing operation advances, and for an 8x8 cell (1-based row and column)
// of a page the count when it was last drawn on: a picture kept on a page from one redraw to the
// next is still there while its cells are no newer than the count when it was drawn.
uint64_t DrawingClock();
uint64_t CellDrawnAt(int page, int row, int column);

// Inspection, for tests, debugging and the browser page: which page is shown, the pixels of a page
// and the text printed on it.
int VisiblePage();
const uint32_t* PagePixels(int page);
char ScreenCharAt(int page, int row, int column);
uint32_t ScreenForegroundAt(int page, int row, int column);
uint32_t ScreenBackgroundAt(int page, int row, int column);
std::string ScreenRowText(int page, int row);  // the 80 characters of a row, blanks included
