// Reading the visible page back as text.
#include "support/screen_text.h"

std::string ScreenRow(int row, int first, int last) {
  std::string text = ScreenRowText(0, row).substr(first - 1, last - first + 1);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string ScreenText(int row, int column, int length) {
  return ScreenRowText(0, row).substr(column - 1, length);
}
