// The four tile sheets that every picture of the play screen is cut from.
#pragma once

#include "presentation/screen.h"

constexpr int kTileSize = 16;

// Each sheet is one row of 16x16 tiles; tile n covers pixel columns 16n to 16n+15.
enum class TileSheet {
  kNone,     // no sheet: a picture cut from it draws as nothing
  kItem,     // 480x16, "gfx/item.bmp"
  kMap,      // 320x16, "gfx/map.bmp"
  kMonster,  // 832x16, "gfx/monster.bmp"
  kWeapon,   // 784x16, "gfx/weapon.bmp"
};

// The image of a sheet; empty before loading, and always for TileSheet::kNone.
const Image& SheetImage(TileSheet sheet);

// Creates the four sheets filled with magenta and loads the sheet bitmaps into them. A missing
// or unreadable bitmap leaves its sheet magenta, so it draws as nothing.
void LoadTileSheets();
// Releases the sheets and the cutting buffer (shut-down).
void FreeTileSheets();
// Puts an image in place of a sheet: the view tests draw from sheets painted so that every pixel
// on the page tells which picture it came from.
void ReplaceTileSheet(TileSheet sheet, Image image);
// How often the sheets were loaded, replaced or released: pictures kept from before are stale
// once it moves.
int TileSheetLoads();

// Cuts the 16 pixel wide picture starting at pixel column firstColumn out of a sheet and draws it
// with its top-left corner at (px, py). Gives the cut picture, which the next cut overwrites.
const Image& DrawSheetPicture(TileSheet sheet, int firstColumn, int px, int py, bool transparent);
