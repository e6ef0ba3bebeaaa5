// Reading the visible page back as text: rows and pieces of rows, as a player reads them.
#pragma once

#include <string>

#include "presentation/screen.h"

// The text of the visible page on row from column first up to column last (1-based, both
// included), trailing blanks removed.
std::string ScreenRow(int row, int first = 1, int last = kTextColumns);

// The text on row from column (1-based) for length characters, blanks kept.
std::string ScreenText(int row, int column, int length);
