// The tile sheets: created magenta, filled from the gfx bitmaps, and cut into pictures.
#include "presentation/tile_sheets.h"

Image itemSheet;
Image mapSheet;
Image monsterSheet;
Image weaponSheet;
Image scratchTile;

namespace {

struct SheetFile {
  Image* image;
  int width;
  const char* file;
};

constexpr int kSheetCount = 4;
const SheetFile kSheetFiles[kSheetCount] = {
    {&itemSheet, 480, "gfx/item.bmp"},
    {&mapSheet, 320, "gfx/map.bmp"},
    {&monsterSheet, 832, "gfx/monster.bmp"},
    {&weaponSheet, 784, "gfx/weapon.bmp"},
};

int sheetLoads = 0;

}  // namespace

void LoadTileSheets() {
  ++sheetLoads;
  for (const SheetFile& sheet : kSheetFiles) {
    *sheet.image = CreateImage(sheet.width, kTileSize);
    LoadBitmap(sheet.file, *sheet.image);
  }
  scratchTile = CreateImage(kTileSize, kTileSize);
}

void FreeTileSheets() {
  ++sheetLoads;
  for (const SheetFile& sheet : kSheetFiles) *sheet.image = Image{};
  scratchTile = Image{};
}

int TileSheetLoads() { return sheetLoads; }

void DrawSheetPicture(const Image& sheet, int firstColumn, int px, int py, bool transparent) {
  GrabTile(sheet, firstColumn, 0, firstColumn + kTileSize - 1, kTileSize - 1, scratchTile);
  DrawTile(scratchTile, px, py, transparent);
}
