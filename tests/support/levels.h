// Hand-built levels for tests: open floor, solid rock, rectangles of tiles, placed monsters.
#pragma once

#include "core/records.h"

// Every cell of 0..79 becomes floor except the outer ring (0 and 79), which is rock. Nothing else
// of the level changes.
void BuildOpenLevel();

// Every cell of 0..79 becomes rock.
void BuildSolidLevel();

// The open level made ready to play: lit, depth 1, no monsters, stairs at (2, 2) and (77, 77) by
// position only, the character at (x, y) with 100 hit points.
void StartOnOpenLevel(int heroX, int heroY);

// Fills the rectangle (both corners included) with one tile kind.
void FillTiles(int x1, int y1, int x2, int y2, int tile);

// Puts a monster of the kind in the slot at (x, y) with the given hit points and sensible
// fighting values; it has no target and no trail.
Monster& PlaceMonster(int slot, int kind, int x, int y, int hp);
