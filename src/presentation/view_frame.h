// Which 40x21 cells of the level the play screen shows around the character.
#pragma once

#include "core/geometry.h"

constexpr int kViewColumns = 40;
constexpr int kViewRows = 21;

// Left column and top row of the level cells shown in the view for a character at (x, y).
CellPos ViewOrigin(int x, int y);
