// The artwork's text sources: the palette, 16x16 pictures placed on sheets, and the pixel font.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

// The colour the game treats as see-through when it draws a tile.
constexpr uint32_t kMaskColour = 0xFF00FF;
constexpr int kTileSize = 16;

// Pixels are 0x00RRGGBB, row by row from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// One character a colour. Transparent characters give the mask colour; "clear" ones (such as
// ',') also keep the automatic outline away, for columns a neighbouring picture shares.
struct Palette {
  std::array<bool, 256> defined{};
  std::array<bool, 256> transparent{};
  std::array<bool, 256> clear{};
  std::array<uint32_t, 256> colour{};
  std::map<std::string, char> byName;
};

// A picture drawn as text. Sheet pictures are 16x16 and sit at a pixel column of their sheet.
struct Picture {
  int column = 0;
  int tile = -1;  // -1 for a picture placed by pixel column, or for a loose picture
  std::string label;
  char outline = 0;  // the colour the tool rings the shape with; 0 for none
  std::vector<std::string> rows;
  int line = 0;  // where the picture starts in its source, for error messages
};

// A sheet file, or a file of loose pictures (width 0) that the full-screen pictures use.
struct Sheet {
  std::string name;
  int width = 0;
  std::vector<Picture> pictures;
};

struct Font {
  int width = 0;
  int height = 0;
  std::map<char, std::vector<std::string>> glyphs;
};

bool ParsePalette(std::istream& in, Palette& palette, std::string& error);
bool ParseSheet(std::istream& in, const std::string& source, Sheet& sheet, std::string& error);
bool ParseFont(std::istream& in, Font& font, std::string& error);

// Opens path and parses it with the matching procedure above.
bool ReadPalette(const std::string& path, Palette& palette, std::string& error);
bool ReadSheet(const std::string& path, Sheet& sheet, std::string& error);
bool ReadFont(const std::string& path, Font& font, std::string& error);

// Turns a picture into pixels, adding its outline: every transparent pixel beside a coloured one
// (left, right, above, below) takes the outline colour, unless it is a "clear" pixel.
bool RenderPicture(const Picture& picture, const Palette& palette, Image& image,
                   std::string& error);

// Places every picture of a sheet on a 16-pixel-high strip of the mask colour. Refuses a picture
// outside the strip and two pictures that disagree on a pixel they share, transparent or not.
bool ComposeSheet(const Sheet& sheet, const Palette& palette, Image& image, std::string& error);

// The picture of a sheet with this tile number or label; nullptr when there is none.
const Picture* FindPicture(const Sheet& sheet, int tile);
const Picture* FindPicture(const Sheet& sheet, const std::string& label);
