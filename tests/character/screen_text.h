// Reading the character screens back as text: a row's characters from a column on, trimmed.
#pragma once

#include <string>

#include "presentation/screen.h"

// The text of page 0 on row from column (1-based) up to column last, trailing blanks removed.
inline std::string TextAt(int row, int column, int last = kTextColumns) {
  std::string text = ScreenRowText(0, row).substr(column - 1, last - column + 1);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}
