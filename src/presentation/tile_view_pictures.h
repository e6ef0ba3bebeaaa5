// Which picture of which tile sheet shows each terrain, item, monster and marker of the view.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "presentation/screen.h"

// A 16x16 picture: the sheet it is cut from and its first pixel column there. A null sheet
// means there is no picture, and drawing it does nothing.
struct Picture {
  const Image* sheet = nullptr;
  int column = 0;
  bool operator==(const Picture&) const = default;
};

// The map sheet's fixed pictures, by tile number.
enum MapTile {
  kNotInViewTile = 0,
  kItemMarkerTile = 12,  // an item the character cannot see
  kTargetCursorTile = 13,
  kTrapTile = 14,       // a found trap whose trapPicture is 1
  kOtherTrapTile = 15,  // a found trap with any other picture
  kShadeTile = 8,
  kCharacterTile = 9,
};

Picture MapPicture(int tile);
// The ground picture of a TileKind (opaque) and the door overlay drawn on it (transparent);
// kinds without a picture give null pictures.
Picture TerrainPicture(int tileKind, int layout, int tileStyle);
Picture TerrainOverlay(int tileKind);
// The picture of an item lying on the floor; items of unknown kind have none.
Picture ItemPicture(const Item& item);
// The picture of a monster kind 2001..2052; other kinds have none.
Picture MonsterPicture(int kind);

// Cuts the picture into the scratch tile and draws it with its top-left corner at (px, py).
// Within a redraw batch each picture is cut only the first time it is drawn.
void DrawPicture(Picture picture, int px, int py, bool transparent);
// A redraw draws hundreds of pictures from a few dozen kinds, and the sheets cannot change while
// it runs: between these two calls a picture already cut is drawn again without cutting it anew.
void BeginPictureBatch();
void EndPictureBatch();
