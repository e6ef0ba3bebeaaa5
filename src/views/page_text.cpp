// Printing helpers of the character pages.
#include "views/page_text.h"

#include "presentation/screen.h"

void PrintAt(int row, int column, const std::string& text, bool endLine) {
  MoveCursor(row, column);
  PrintText(text, endLine);
}

void BlankLine(int row, int column) { PrintAt(row, column, std::string(79, ' '), false); }
