// Reading the artwork's text sources and turning pictures and sheets into pixels.
#include "art_source.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Builds 'where:line: what' messages, such as 'palette:12: character defined twice', and returns
// false so a parser can return the call directly.
bool Fail(std::string& error, const std::string& where, int line, const std::string& what) {
  error = where + ":" + std::to_string(line) + ": " + what;
  return false;
}

// Blank lines and lines starting with '#' are comments in every source; a line holding only spaces
// is not skipped.
bool IsSkippable(const std::string& line) { return line.empty() || line[0] == '#'; }

// Strips a trailing carriage return so sources edited on any system read the same.
bool NextLine(std::istream& in, std::string& line, int& number) {
  // number counts every line read, skipped or not, so it always names the line just read.
  if (!std::getline(in, line)) return false;
  ++number;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Only decimal digits are accepted, so signs, spaces and empty text fail. The check before each
// digit caps the value: any six digits pass, and a seventh digit passes only when the first six
// are at most 100000, so the int cannot overflow.
bool ParseNumber(const std::string& text, int& value) {
  if (text.empty()) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || value > 100000) return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// Returns whatever follows the last extracted word, minus leading spaces, so names and labels may
// contain spaces, as in 'the crown of Ostrevin'.
std::string RestOf(std::istringstream& words) {
  std::string rest;
  std::getline(words, rest);
  size_t start = rest.find_first_not_of(' ');
  return start == std::string::npos ? "" : rest.substr(start);
}

template <typename Parse>
bool ReadFile(const std::string& path, std::string& error, Parse parse) {
  // Binary mode keeps carriage returns for NextLine to strip, so reading does not depend on the
  // system.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  return parse(in);
}

}  // namespace

bool ParsePalette(std::istream& in, Palette& palette, std::string& error) {
  // The palette is reset first, so after a failure it holds only the entries read before the
  // faulty line.
  palette = Palette{};
  std::string line;
  int number = 0;
  while (NextLine(in, line, number)) {
    if (IsSkippable(line)) continue;
    std::istringstream words(line);
    std::string symbol, value;
    // The first word is the character, the second its value, and the rest of the line its name,
    // which is required.
    words >> symbol >> value;
    std::string name = RestOf(words);
    if (symbol.size() != 1 || name.empty()) {
      return Fail(error, "palette", number, "expected '<char> <RRGGBB|transparent|clear> <name>'");
    }
    auto c = static_cast<unsigned char>(symbol[0]);
    if (palette.defined[c]) return Fail(error, "palette", number, "character defined twice");
    // Both keywords make the character transparent and draw it in the mask colour; only 'clear'
    // also keeps RenderPicture's outline off it.
    if (value == "transparent" || value == "clear") {
      palette.transparent[c] = true;
      palette.clear[c] = value == "clear";
      palette.colour[c] = kMaskColour;
    } else {
      if (value.size() != 6) return Fail(error, "palette", number, "colour must be RRGGBB");
      char* end = nullptr;
      // Six hex digits give 0x00RRGGBB directly. Any other character stops strtoul early, so end
      // does not reach the terminator and the line fails.
      uint32_t rgb = static_cast<uint32_t>(std::strtoul(value.c_str(), &end, 16));
      if (*end != '\0') return Fail(error, "palette", number, "colour must be RRGGBB");
      // A colour equal to the mask would become see-through in the game, so it must be declared
      // transparent instead.
      if (rgb == kMaskColour) {
        return Fail(error, "palette", number, "FF00FF is the mask; name it transparent");
      }
      palette.colour[c] = rgb;
    }
    palette.defined[c] = true;
    // If a name repeats, it maps to the later character.
    palette.byName[name] = symbol[0];
  }
  return true;
}

bool ParseSheet(std::istream& in, const std::string& source, Sheet& sheet, std::string& error) {
  sheet = Sheet{};
  // An 'outline' line applies to every picture that follows it, until the next 'outline' line.
  char outline = 0;
  std::string line;
  int number = 0;
  bool pending = false;
  std::string pendingLine;
  // next first hands back a line that ended the previous picture's rows, so the main loop still
  // treats it as a keyword line.
  auto next = [&](std::string& out) {
    if (pending) {
      pending = false;
      out = pendingLine;
      return true;
    }
    return NextLine(in, out, number);
  };
  while (next(line)) {
    if (IsSkippable(line)) continue;
    std::istringstream words(line);
    std::string keyword, argument;
    words >> keyword;
    // The 'sheet' line may appear anywhere; a file without one, such as the loose pictures, keeps
    // width 0.
    if (keyword == "sheet") {
      words >> sheet.name >> argument;
      if (sheet.name.empty() || !ParseNumber(argument, sheet.width)) {
        return Fail(error, source, number, "expected 'sheet <name> <width>'");
      }
      continue;
    }
    if (keyword == "outline") {
      words >> argument;
      if (argument == "none") {
        outline = 0;
      } else if (argument.size() == 1) {
        outline = argument[0];
      } else {
        return Fail(error, source, number, "expected 'outline <char>' or 'outline none'");
      }
      continue;
    }
    Picture picture;
    picture.outline = outline;
    // Records the keyword line; rows follow it directly, which RenderPicture relies on to report a
    // bad character's line.
    picture.line = number;
    if (keyword == "tile" || keyword == "at") {
      words >> argument;
      int value = 0;
      if (!ParseNumber(argument, value)) return Fail(error, source, number, "expected a number");
      // 'tile 3' places a picture at column 48 and records tile 3; 'at 40' places it at column 40
      // with tile -1.
      picture.tile = keyword == "tile" ? value : -1;
      picture.column = keyword == "tile" ? value * kTileSize : value;
    } else if (keyword != "picture") {
      return Fail(error, source, number, "expected 'tile', 'at', 'picture' or 'outline'");
    }
    picture.label = RestOf(words);
    if (picture.label.empty()) return Fail(error, source, number, "every picture needs a label");
    // Loose pictures take rows until a blank line, a comment or the end of the file; sheet
    // pictures also stop after 16 rows.
    bool loose = keyword == "picture";
    while (next(line)) {
      if (line.empty() || line[0] == '#') {
        // A comment line is handed back to the main loop, which skips it; a blank line is simply
        // consumed.
        pending = !line.empty();
        pendingLine = line;
        break;
      }
      // The line after a sheet picture's sixteenth row is handed back as the next keyword line, so
      // sheet pictures need no blank line between them.
      if (!loose && picture.rows.size() == static_cast<size_t>(kTileSize)) {
        pending = true;
        pendingLine = line;
        break;
      }
      picture.rows.push_back(line);
    }
    // Every row must match the first row's width; the error points at the keyword line.
    size_t width = picture.rows.empty() ? 0 : picture.rows[0].size();
    for (const std::string& row : picture.rows) {
      if (row.size() != width) return Fail(error, source, picture.line, "rows differ in width");
    }
    // A sheet picture must be exactly 16x16. A loose picture may be any rectangle but needs at
    // least one row, which the next check enforces.
    if (!loose && (picture.rows.size() != kTileSize || width != kTileSize)) {
      return Fail(error, source, picture.line, "a sheet picture is 16 rows of 16 characters");
    }
    if (width == 0) return Fail(error, source, picture.line, "picture has no rows");
    sheet.pictures.push_back(picture);
  }
  return true;
}

bool ParseFont(std::istream& in, Font& font, std::string& error) {
  font = Font{};
  std::string line;
  int number = 0;
  while (NextLine(in, line, number)) {
    if (IsSkippable(line)) continue;
    std::istringstream words(line);
    std::string keyword, argument;
    words >> keyword;
    // The 'font' line must come before any glyph, since each glyph's rows are read and checked
    // against its width and height.
    if (keyword == "font") {
      std::string height;
      words >> argument >> height;
      if (!ParseNumber(argument, font.width) || !ParseNumber(height, font.height)) {
        return Fail(error, "font", number, "expected 'font <width> <height>'");
      }
      continue;
    }
    if (keyword != "glyph" || font.height == 0) {
      return Fail(error, "font", number, "expected 'font <w> <h>' then 'glyph <char>' blocks");
    }
    // The glyph's character is the one after "glyph ", which may itself be a blank.
    if (line.size() != 7) return Fail(error, "font", number, "expected 'glyph <char>'");
    char symbol = line[6];
    std::vector<std::string> rows;
    // The next height lines are taken as rows with no skipping, so a blank or comment line inside
    // a glyph fails the width check. A repeated glyph replaces the earlier one.
    for (int y = 0; y < font.height; ++y) {
      if (!NextLine(in, line, number) || line.size() != static_cast<size_t>(font.width)) {
        return Fail(error, "font", number, "glyph rows must be the font's width");
      }
      rows.push_back(line);
    }
    font.glyphs[symbol] = rows;
  }
  return true;
}

bool ReadPalette(const std::string& path, Palette& palette, std::string& error) {
  // error is captured by reference, so both a failed open and a parse fault reach the caller
  // through the same string.
  return ReadFile(path, error, [&](std::istream& in) { return ParsePalette(in, palette, error); });
}

bool ReadSheet(const std::string& path, Sheet& sheet, std::string& error) {
  return ReadFile(path, error,
                  [&](std::istream& in) { return ParseSheet(in, path, sheet, error); });
}

bool ReadFont(const std::string& path, Font& font, std::string& error) {
  return ReadFile(path, error, [&](std::istream& in) { return ParseFont(in, font, error); });
}

bool RenderPicture(const Picture& picture, const Palette& palette, Image& image,
                   std::string& error) {
  // The image is sized before any check, so a failed render still leaves a zero-filled image of
  // the picture's size.
  int height = static_cast<int>(picture.rows.size());
  int width = height == 0 ? 0 : static_cast<int>(picture.rows[0].size());
  image = Image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  auto symbolAt = [&](int x, int y) { return static_cast<unsigned char>(picture.rows[y][x]); };
  auto outlineSymbol = static_cast<unsigned char>(picture.outline);
  // 0 means no outline, so only a real outline character is looked up in the palette.
  if (picture.outline != 0 && !palette.defined[outlineSymbol]) {
    return Fail(error, picture.label, picture.line, "outline colour is not in the palette");
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char c = symbolAt(x, y);
      if (!palette.defined[c]) {
        // Row y sits on source line picture.line + 1 + y because rows follow the keyword line
        // directly.
        return Fail(error, picture.label, picture.line + 1 + y,
                    std::string("'") + static_cast<char>(c) + "' is not in the palette");
      }
      image.pixels[static_cast<size_t>(y) * width + x] = palette.colour[c];
    }
  }
  if (picture.outline == 0) return true;
  // A pixel drawn in the outline colour by hand is not ringed again, so hand-drawn inner lines
  // stay one pixel thin.
  auto isShape = [&](int x, int y) {
    // Positions outside the picture count as empty, so a shape touching the picture's edge gets no
    // ring on that side.
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    unsigned char c = symbolAt(x, y);
    // Shape is judged from the source characters, not the image, so outline pixels written in this
    // pass never spread the ring further.
    return !palette.transparent[c] && c != outlineSymbol;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char c = symbolAt(x, y);
      // Only transparent, non-clear pixels can turn into outline. For example, in a row 'aXa' with
      // 'a' transparent and 'X' coloured, both 'a' pixels take the outline colour.
      if (!palette.transparent[c] || palette.clear[c]) continue;
      if (isShape(x - 1, y) || isShape(x + 1, y) || isShape(x, y - 1) || isShape(x, y + 1)) {
        image.pixels[static_cast<size_t>(y) * width + x] = palette.colour[outlineSymbol];
      }
    }
  }
  return true;
}

bool ComposeSheet(const Sheet& sheet, const Palette& palette, Image& image, std::string& error) {
  // The strip starts entirely in the mask colour, so columns that no picture covers stay
  // see-through.
  image = Image{sheet.width, kTileSize,
                std::vector<uint32_t>(static_cast<size_t>(sheet.width) * kTileSize, kMaskColour)};
  // Which picture set each pixel, so an overlap can name both pictures.
  std::vector<const Picture*> owner(image.pixels.size(), nullptr);
  for (const Picture& picture : sheet.pictures) {
    // A sheet picture covers 16 columns from its own column; on a 320-wide sheet the last valid
    // column is 304.
    if (picture.column < 0 || picture.column + kTileSize > sheet.width) {
      return Fail(error, sheet.name, picture.line, picture.label + " lies outside the sheet");
    }
    Image tile;
    if (!RenderPicture(picture, palette, tile, error)) return false;
    for (int y = 0; y < kTileSize; ++y) {
      for (int x = 0; x < kTileSize; ++x) {
        size_t at = static_cast<size_t>(y) * sheet.width + picture.column + x;
        uint32_t colour = tile.pixels[static_cast<size_t>(y) * kTileSize + x];
        // Overlapping pictures must agree on every shared pixel, mask included. Equal colours are
        // allowed, so shared columns may be drawn twice, and the later picture becomes the owner.
        if (owner[at] != nullptr && image.pixels[at] != colour) {
          return Fail(error, sheet.name, picture.line,
                      picture.label + " and " + owner[at]->label + " disagree at column " +
                          std::to_string(picture.column + x) + ", row " + std::to_string(y));
        }
        image.pixels[at] = colour;
        owner[at] = &picture;
      }
    }
  }
  return true;
}

// The first picture with that tile number wins; pictures placed with 'at' and loose pictures all
// carry -1.
const Picture* FindPicture(const Sheet& sheet, int tile) {
  for (const Picture& picture : sheet.pictures) {
    if (picture.tile == tile) return &picture;
  }
  return nullptr;
}

// When labels repeat, the first picture with the label wins.
const Picture* FindPicture(const Sheet& sheet, const std::string& label) {
  for (const Picture& picture : sheet.pictures) {
    if (picture.label == label) return &picture;
  }
  return nullptr;
}
