// The tile sheets: created magenta, filled from the gfx bitmaps, and cut into pictures.
#include "presentation/tile_sheets.h"

#include <array>
#include <utility>

namespace {

struct SheetFile {
  TileSheet sheet;
  int width;
  const char* file;
};

constexpr SheetFile kSheetFiles[] = {
    {TileSheet::kItem, 480, "gfx/item.bmp"},
    {TileSheet::kMap, 320, "gfx/map.bmp"},
    {TileSheet::kMonster, 832, "gfx/monster.bmp"},
    {TileSheet::kWeapon, 784, "gfx/weapon.bmp"},
};

// By TileSheet; the entry of kNone stays empty.
std::array<Image, std::size(kSheetFiles) + 1> sheets;
// Every picture passes through this one buffer on its way to the page, so a redraw of hundreds
// of pictures allocates nothing.
Image scratchTile;

Image& SheetSlot(TileSheet sheet) { return sheets.at(static_cast<size_t>(sheet)); }

// Moves whenever the sheets are loaded, replaced or released: pictures a redraw kept from before
// are stale once it has moved.
int sheetLoads = 0;

}  // namespace

const Image& SheetImage(TileSheet sheet) { return SheetSlot(sheet); }

void LoadTileSheets() {
  ++sheetLoads;
  for (const SheetFile& sheet : kSheetFiles) {
    Image& image = SheetSlot(sheet.sheet);
    image = CreateImage(sheet.width, kTileSize);
    LoadBitmap(sheet.file, image);
  }
  scratchTile = CreateImage(kTileSize, kTileSize);
}

void FreeTileSheets() {
  ++sheetLoads;
  for (const SheetFile& sheet : kSheetFiles) SheetSlot(sheet.sheet) = Image{};
  scratchTile = Image{};
}

void ReplaceTileSheet(TileSheet sheet, Image image) {
  if (sheet == TileSheet::kNone) return;
  ++sheetLoads;
  SheetSlot(sheet) = std::move(image);
}

int TileSheetLoads() { return sheetLoads; }

const Image& DrawSheetPicture(TileSheet sheet, int firstColumn, int px, int py, bool transparent) {
  GrabTile(SheetImage(sheet), firstColumn, 0, firstColumn + kTileSize - 1, kTileSize - 1,
           scratchTile);
  DrawTile(scratchTile, px, py, transparent);
  return scratchTile;
}
