// The four tile sheets and the scratch tile that every picture of the play screen is cut from.
#pragma once

#include "presentation/screen.h"

constexpr int kTileSize = 16;

// Each sheet is one row of 16x16 tiles; tile n covers pixel columns 16n to 16n+15.
extern Image itemSheet;     // 480x16, "gfx/item.bmp"
extern Image mapSheet;      // 320x16, "gfx/map.bmp"
extern Image monsterSheet;  // 832x16, "gfx/monster.bmp"
extern Image weaponSheet;   // 784x16, "gfx/weapon.bmp"
extern Image scratchTile;   // 16x16: every picture passes through it on its way to the page

// Creates the five images filled with magenta and loads the sheet bitmaps into them. A missing
// or unreadable bitmap leaves its sheet magenta, so it draws as nothing.
void LoadTileSheets();
// Releases the five images (shut-down).
void FreeTileSheets();
// How often the sheets were loaded or released: pictures kept from before are stale once it moves.
int TileSheetLoads();

// Cuts the 16 pixel wide picture starting at pixel column firstColumn out of a sheet into the
// scratch tile and draws it with its top-left corner at (px, py).
void DrawSheetPicture(const Image& sheet, int firstColumn, int px, int py, bool transparent);
