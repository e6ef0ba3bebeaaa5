// The message log at the foot of the play screen, boxes and status lines.
#pragma once

#include <array>
#include <string>

// Frames and status rows are drawn alongside the log; callers reach them through this header too.
#include "presentation/status.h"

constexpr int kMessageLines = 10;
// The last ten messages, element 0 the newest; kept in memory only, never saved.
extern std::array<std::string, kMessageLines> messageLog;

// Adds a line to the ten-line message log and shows it.
void ShowMessage(const std::string& text);
// Empties the log, as at program start.
void ClearMessageLog();

// The text without its leading and trailing blanks.
std::string TrimBlanks(const std::string& text);
// A fixed-size name field (a character's or an item's) as text, without its surrounding blanks.
std::string TrimmedName(const char (&name)[21]);
