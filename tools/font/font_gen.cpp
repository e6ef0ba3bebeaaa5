// Turns the text drawing of the font (assets/font/font.txt) into the C++ table the game links.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Each glyph is eight rows of eight pixels, stored as one byte per row.
constexpr int kRows = 8;
// The game prints every printable ASCII character and the pieces of its double-line frames.
constexpr std::array<int, 6> kFramePieces = {0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};

int Fail(const std::string& file, int line, const std::string& why) {
  std::cerr << file << ":" << line << ": " << why << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: font_gen font.txt font_data.cpp\n";
    return 2;
  }
  const std::string source = argv[1];
  std::ifstream in(source);
  if (!in) return Fail(source, 0, "cannot read");

  // Codes that are never drawn keep all-zero rows, and they are still written out, so the
  // generated table always has 256 entries.
  std::array<std::array<uint8_t, kRows>, 256> glyphs{};
  std::array<bool, 256> drawn{};
  std::string text;
  int lineNumber = 0;
  // code also tells the parser what to expect next: -1 means a "glyph" header line, and 0..255
  // means rows of that glyph.
  int code = -1;  // the glyph whose rows are being read
  int row = 0;
  while (std::getline(in, text)) {
    ++lineNumber;
    if (code < 0) {
      // Blank and '#' lines are skipped only between glyphs, because a row such as "#......." also
      // starts with '#'.
      if (text.empty() || text[0] == '#') continue;
      std::istringstream words(text);
      std::string keyword;
      std::string number;
      words >> keyword >> number;
      if (keyword != "glyph") return Fail(source, lineNumber, "expected \"glyph 0xNN\"");
      try {
        // Base 16 also accepts a 0x prefix, so "0x41" gives 65; an empty or non-hex number throws
        // and is reported as a bad code.
        code = std::stoi(number, nullptr, 16);
      } catch (const std::exception&) {
        return Fail(source, lineNumber, "bad character code");
      }
      if (code < 0 || code > 255) return Fail(source, lineNumber, "code outside 0..255");
      if (drawn[code]) return Fail(source, lineNumber, "glyph drawn twice");
      drawn[code] = true;
      row = 0;
      continue;
    }
    if (text.size() != 8 || text.find_first_not_of("#.") != std::string::npos) {
      return Fail(source, lineNumber, "a glyph row is eight of '#' and '.'");
    }
    uint8_t bits = 0;
    for (int x = 0; x < 8; ++x) {
      // The leftmost character is the high bit, so "#......#" gives 0x81.
      if (text[x] == '#') bits |= static_cast<uint8_t>(0x80 >> x);
    }
    glyphs[code][row] = bits;
    // After the eighth row the parser goes back to expecting a header.
    if (++row == kRows) code = -1;
  }
  // The file ended partway through a glyph's rows.
  if (code >= 0) return Fail(source, lineNumber, "last glyph has fewer than eight rows");
  // Every printable ASCII code from 32 to 126 must be drawn, as well as each frame piece.
  for (int c = 32; c <= 126; ++c) {
    if (!drawn[c]) return Fail(source, lineNumber, "missing glyph " + std::to_string(c));
  }
  for (int c : kFramePieces) {
    if (!drawn[c]) return Fail(source, lineNumber, "missing frame glyph " + std::to_string(c));
  }

  std::ofstream out(argv[2], std::ios::binary);
  out << "// Generated from assets/font/font.txt by tools/font; edit the drawing, not this file.\n"
      << "#include \"presentation/font.h\"\n\n"
      << "const uint8_t kFontGlyphs[256][8] = {\n";
  for (int c = 0; c < 256; ++c) {
    out << "    {";
    for (int r = 0; r < kRows; ++r) {
      char hex[8];
      // Each row becomes "0xNN" with uppercase hex digits; the buffer holds those four characters
      // and the terminator.
      std::snprintf(hex, sizeof hex, "0x%02X", glyphs[c][r]);
      out << hex << (r + 1 < kRows ? ", " : "");
    }
    out << "},\n";
  }
  out << "};\n";
  // The stream state reflects every write before it, and it also fails if the file could not be
  // opened.
  return out ? 0 : Fail(argv[2], 0, "cannot write");
}
