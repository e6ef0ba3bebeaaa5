// The message log at the foot of the play screen and the double-line frames it is drawn in.
#pragma once

#include <cstdint>
#include <string>

// The log keeps the last ten messages in memory only; they are never saved.
constexpr int kMessageLines = 10;

// A double-line frame in text rows row .. row + height - 1, from column col, enclosing blanks.
// Leaves the colour set to (colour, black).
void DrawBox(uint32_t colour, int row, int col, int width, int height);

// Adds a line to the ten-line message log and shows it.
void ShowMessage(const std::string& text);
// Line n of the log, 0 the newest, empty where no message has come yet.
const std::string& MessageLine(int n);
// Empties the log, as at program start.
void ClearMessageLog();

// The text without its leading and trailing blanks.
std::string TrimBlanks(const std::string& text);
// A fixed-size name field (a character's or an item's) as text, without its surrounding blanks.
std::string TrimmedName(const char (&name)[21]);
