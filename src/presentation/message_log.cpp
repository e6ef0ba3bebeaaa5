// The ten-line message log, its framed box under the tile view, and double-line frames.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "presentation/messages.h"
#include "presentation/screen.h"

namespace {

// Index 0 holds the newest line. ShowMessage moves each older line down one place, and the tenth
// line drops off.
std::array<std::string, kMessageLines> messageLog;

constexpr int kLongestMessage = 53;  // what fits inside the message box
constexpr uint32_t kNewestColour = 0xFFFF00;
constexpr uint32_t kOlderColour = 0xFFFFFF;
constexpr int kBoxRow = 45;
constexpr int kBoxColumn = 2;
constexpr int kBoxWidth = 55;
constexpr int kBoxHeight = 12;

// Code page 437 double-line frame pieces.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kAcross = '\xCD';
constexpr char kDown = '\xBA';

}  // namespace

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // first was found, so find_last_not_of cannot miss. For "  ab " first is 2, last is 3, and the
  // length is 2.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TrimmedName(const char (&name)[21]) {
  // strnlen stops at the first zero byte or after 21 bytes, so a full field with no terminator
  // still gives all 21 characters.
  return TrimBlanks(std::string(name, strnlen(name, sizeof name)));
}

void DrawBox(uint32_t colour, int row, int col, int width, int height) {
  // Both callers start in column 2, where this inner width equals the width they pass.
  const int inner = std::max(col + width - 2, 0);
  SetColour(colour, 0x000000);
  MoveCursor(row, col);
  // For the message box (column 2, width 55) the top edge has 55 lines across between two corners,
  // covering columns 2 to 58.
  PrintText(kTopLeft + std::string(inner, kAcross) + kTopRight, true);
  for (int r = row + 1; r <= row + height - 1; ++r) {
    MoveCursor(r, col);
    PrintText(kDown + std::string(inner, ' ') + kDown, true);
  }
  // The side loop also drew the last row, and the bottom edge overwrites it. The message box's 12
  // rows therefore run from 45 to 56.
  MoveCursor(row + height - 1, col);
  PrintText(kBottomLeft + std::string(inner, kAcross) + kBottomRight, true);
}

void ShowMessage(const std::string& text) {
  std::string line = TrimBlanks(text).substr(0, kLongestMessage);
  // A blank text, or one equal to the newest line, leaves the log as it is but still redraws the
  // box, so repeats are not stacked.
  if (!line.empty() && line != messageLog[0]) {
    for (int i = kMessageLines - 1; i > 0; --i) messageLog[i] = std::move(messageLog[i - 1]);
    messageLog[0] = std::move(line);
  }
  DrawBox(kNewestColour, kBoxRow, kBoxColumn, kBoxWidth, kBoxHeight);
  MoveCursor(kBoxRow + 1, kBoxColumn + 1);
  // DrawBox left the newest colour set, so only this line is drawn in it before the switch to the
  // older colour.
  PrintText(messageLog[0], false);
  SetColour(kOlderColour, 0x000000);
  for (int i = 1; i < kMessageLines; ++i) {
    MoveCursor(kBoxRow + 1 + i, kBoxColumn + 1);
    PrintText(messageLog[i], false);
  }
}

// at() throws std::out_of_range for any n outside 0 to 9.
const std::string& MessageLine(int n) { return messageLog.at(n); }

void ClearMessageLog() { messageLog.fill(""); }
