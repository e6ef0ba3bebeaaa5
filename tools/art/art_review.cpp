// Writes one large review picture: every tile of the four sheets enlarged 4x with its number and
// what it shows, the creatures and items standing on a floor tile as in the game.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "art_set.h"
#include "bmp_file.h"
#include "canvas.h"

namespace {

constexpr int kScale = 4;
constexpr int kCellWidth = 132;
constexpr int kCellHeight = 96;
constexpr int kColumns = 10;
constexpr int kHeadingHeight = 20;
constexpr uint32_t kBackground = 0x18141C;
constexpr uint32_t kLabelColour = 0xE8E0C0;
constexpr int kFloorTile = 7;
// Terrain that must repeat without a seam, shown three by three at the end of the sheet.
constexpr int kTerrainTiles[] = {1, 5, 6, 7, 16, 17, 18};
constexpr int kSeamScale = 2;
constexpr int kSeamBlock = 3 * kTileSize * kSeamScale;

// A small room as the game would show it, to judge the sheets together: '#' wall, '.' floor,
// '~' water, '+' closed door, '>' stairs down, ' ' unlit; then what stands on some cells.
constexpr const char* kSampleRoom[] = {
    "##########  ", "#........#  ", "#..~~....+..", "#..~~.>..#  ", "#........#  ", "##########  ",
};
struct Figure {
  int sheet, column, x, y;
};
constexpr Figure kSampleFigures[] = {
    {0, 9 * 16, 2, 1}, {2, 29 * 16, 7, 1}, {2, 37 * 16, 5, 4}, {1, 10 * 16, 8, 4},
    {1, 399, 1, 4},    {3, 23 * 16, 2, 3}, {0, 14 * 16, 6, 2},
};
constexpr int kSampleScale = 2;
// Wall and floor of the first and second room styles and of the caves.
constexpr int kSampleStyles[][2] = {{18, 7}, {16, 5}, {17, 6}};

// A grey checkerboard under map tiles, so their transparent parts show as such.
void Checker(Image& canvas, int x, int y) {
  for (int j = 0; j < kTileSize; ++j) {
    for (int i = 0; i < kTileSize; ++i) {
      uint32_t colour = ((i / 2 + j / 2) % 2) != 0 ? 0x606060 : 0x909090;
      FillRect(canvas, x + i * kScale, y + j * kScale, kScale, kScale, colour);
    }
  }
}

// Splits a label into lines that fit the cell.
void DrawLabel(Image& canvas, const Font& font, const std::string& text, int x, int y) {
  size_t perLine = static_cast<size_t>((kCellWidth - 4) / (font.width + 1));
  std::string rest = text;
  for (int line = 0; line < 3 && !rest.empty(); ++line) {
    size_t cut = rest.size();
    if (cut > perLine) {
      cut = rest.rfind(' ', perLine);
      if (cut == std::string::npos || cut == 0) cut = perLine;
    }
    DrawText(canvas, font, rest.substr(0, cut), x, y + line * (font.height + 2), 1, kLabelColour);
    rest = rest.substr(std::min(rest.size(), cut + 1));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: art_review <art source folder> <review.bmp>\n");
    return 2;
  }
  ArtSet art;
  std::string error;
  if (!LoadArtSet(argv[1], art, error)) {
    std::fprintf(stderr, "art_review: %s\n", error.c_str());
    return 1;
  }
  int height = 0;
  for (const Sheet& sheet : art.sheets) {
    int rows = (static_cast<int>(sheet.pictures.size()) + kColumns - 1) / kColumns;
    height += kHeadingHeight + rows * kCellHeight;
  }
  height += kHeadingHeight + kSeamBlock + 8;
  height += static_cast<int>(std::size(kSampleRoom)) * kTileSize * kSampleScale + 8;
  Image canvas = BlankImage(kColumns * kCellWidth, height, kBackground);
  Image floor = CutTile(art.sheetImages[0], kFloorTile * kTileSize);
  int top = 0;
  for (int s = 0; s < kSheetCount; ++s) {
    const Sheet& sheet = art.sheets[s];
    DrawText(canvas, art.font, sheet.name + " sheet", 4, top + 6, 1, 0xF0D040);
    top += kHeadingHeight;
    std::vector<const Picture*> order;
    for (const Picture& picture : sheet.pictures) order.push_back(&picture);
    std::stable_sort(order.begin(), order.end(),
                     [](const Picture* a, const Picture* b) { return a->column < b->column; });
    for (size_t i = 0; i < order.size(); ++i) {
      int x = static_cast<int>(i % kColumns) * kCellWidth + 4;
      int y = top + static_cast<int>(i / kColumns) * kCellHeight;
      if (s == 0) {
        Checker(canvas, x, y);
      } else {
        Blit(canvas, floor, x, y, kScale);
      }
      Blit(canvas, CutTile(art.sheetImages[s], order[i]->column), x, y, kScale);
      std::string number = order[i]->tile >= 0 ? std::to_string(order[i]->tile)
                                               : "x" + std::to_string(order[i]->column);
      DrawLabel(canvas, art.font, number + " " + order[i]->label, x, y + kTileSize * kScale + 3);
    }
    top += ((static_cast<int>(order.size()) + kColumns - 1) / kColumns) * kCellHeight;
  }
  DrawText(canvas, art.font, "terrain repeated", 4, top + 6, 1, 0xF0D040);
  top += kHeadingHeight;
  int x = 4;
  for (int tile : kTerrainTiles) {
    Image picture = CutTile(art.sheetImages[0], tile * kTileSize);
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        Blit(canvas, picture, x + i * kTileSize * kSeamScale, top + j * kTileSize * kSeamScale,
             kSeamScale);
      }
    }
    x += kSeamBlock + 8;
  }
  top += kSeamBlock + 8;
  int cell = kTileSize * kSampleScale;
  Image shade = CutTile(art.sheetImages[0], 8 * kTileSize);
  int roomX = 4;
  for (const auto& style : kSampleStyles) {
    for (int j = 0; j < static_cast<int>(std::size(kSampleRoom)); ++j) {
      for (int i = 0; kSampleRoom[j][i] != '\0'; ++i) {
        char c = kSampleRoom[j][i];
        int tile = c == '#'   ? style[0]
                   : c == '~' ? 1
                   : c == '+' ? 19
                   : c == '>' ? 10
                   : c == ' ' ? 0
                              : style[1];
        Blit(canvas, CutTile(art.sheetImages[0], tile * kTileSize), roomX + i * cell,
             top + j * cell, kSampleScale);
        if (i >= 10 && c != ' ') {
          Blit(canvas, shade, roomX + i * cell, top + j * cell, kSampleScale);
        }
      }
    }
    for (const Figure& figure : kSampleFigures) {
      Blit(canvas, CutTile(art.sheetImages[figure.sheet], figure.column), roomX + figure.x * cell,
           top + figure.y * cell, kSampleScale);
    }
    roomX += 12 * cell + 16;
  }
  if (!WriteBmp(argv[2], canvas)) {
    std::fprintf(stderr, "art_review: could not write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
