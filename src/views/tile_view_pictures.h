// Which picture of which tile sheet shows each terrain, item, monster and marker of the view.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "presentation/map_tiles.h"
#include "presentation/tile_sheets.h"

// A 16x16 picture: the sheet it is cut from and its first pixel column there. A picture of
// TileSheet::kNone is no picture, and drawing it does nothing.
struct Picture {
  TileSheet sheet = TileSheet::kNone;
  int column = 0;
  bool operator==(const Picture&) const = default;
};

// One of the map sheet's fixed pictures (a MapTile).
Picture MapPicture(int tile);
// The ground picture of a TileKind (opaque) and the door overlay drawn on it (transparent);
// kinds without a picture give null pictures.
Picture TerrainPicture(int tileKind, int layout, int tileStyle);
Picture TerrainOverlay(int tileKind);
// The picture of an item lying on the floor; items of unknown kind have none.
Picture ItemPicture(const Item& item);
// The picture of a monster kind 2001..2052; other kinds have none.
Picture MonsterPicture(int kind);

// Cuts the picture out of its sheet and draws it with its top-left corner at (px, py).
// Within a redraw batch each picture is cut only the first time it is drawn.
void DrawPicture(Picture picture, int px, int py, bool transparent);
// A redraw draws hundreds of pictures from a few dozen kinds, and the sheets cannot change while
// it runs: between these two calls a picture already cut is drawn again without cutting it anew.
void BeginPictureBatch();
void EndPictureBatch();
