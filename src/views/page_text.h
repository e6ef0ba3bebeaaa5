// What the character pages share in drawing: their colours and printing at a row and column.
#pragma once

#include <cstdint>
#include <string>

constexpr uint32_t kHeadingColour = 0xFFFF00;
constexpr uint32_t kTextColour = 0xFFFFFF;
constexpr uint32_t kPageBackground = 0x000000;

// Moves the cursor to (row, column) and prints text there.
void PrintAt(int row, int column, const std::string& text, bool endLine);

// Blanks 79 cells of a row from column: what a prompt line is wiped with.
void BlankLine(int row, int column);
