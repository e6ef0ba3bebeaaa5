// The title, death and victory pictures: backgrounds, enlarged pictures and large text.
#include "screens.h"

#include "canvas.h"

namespace {

constexpr uint32_t kGold = 0xF0C030;
constexpr uint32_t kGoldLight = 0xFFF088;
constexpr uint32_t kOutline = 0x140C1C;
constexpr uint32_t kParchment = 0xF0DCA8;
constexpr uint32_t kBlood = 0xB42828;

// Picture from a sheet by tile number, for the backgrounds built from terrain.
Image SheetTile(const ArtSet& art, int sheet, int tile) {
  Image out = BlankImage(kTileSize, kTileSize, kMaskColour);
  const Image& source = art.sheetImages[sheet];
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      out.pixels[static_cast<size_t>(y) * kTileSize + x] =
          source.pixels[static_cast<size_t>(y) * source.width + tile * kTileSize + x];
    }
  }
  return out;
}

void TileArea(Image& canvas, const Image& tile, int x, int y, int width, int height, int scale) {
  int step = kTileSize * scale;
  for (int j = y; j < y + height; j += step) {
    for (int i = x; i < x + width; i += step) Blit(canvas, tile, i, j, scale);
  }
}

// Draws a picture enlarged with its centre at (centreX, centreY).
void Centred(Image& canvas, const Image& picture, int centreX, int centreY, int scale) {
  Blit(canvas, picture, centreX - picture.width * scale / 2, centreY - picture.height * scale / 2,
       scale);
}

struct Figure {
  const char* label;
  int centreX;
  int scale;
};

}  // namespace

Image ComposeTitle(const ArtSet& art) {
  Image canvas = BlankImage(kPictureWidth, kPictureHeight, 0);
  TileArea(canvas, SheetTile(art, 0, 18), 0, 0, kPictureWidth, 352, 2);
  TileArea(canvas, SheetTile(art, 0, 7), 0, 352, kPictureWidth, 128, 2);
  Vignette(canvas, 0.15);
  DitherGradient(canvas, 120, 150, 400, 200, 0x100C14, 0x221E28, 4);
  Centred(canvas, PictureByLabel(art, "title arch"), 320, 250, 8);
  Centred(canvas, PictureByLabel(art, "crown of Ostrevin"), 320, 250, 6);
  constexpr Figure kFigures[] = {{"torch", 80, 5}, {"torch", 560, 5}};
  for (const Figure& figure : kFigures) {
    Centred(canvas, PictureByLabel(art, figure.label), figure.centreX, 250, figure.scale);
  }
  DrawTitleText(canvas, art.font, "MURKHOLLOW", 320, 28, 7, kGold, kOutline);
  DrawTitleText(canvas, art.font, "The Search for the Crown of Ostrevin", 320, 100, 2, kParchment,
                kOutline);
  DrawTitleText(canvas, art.font, "Press any key", 320, 440, 2, kGoldLight, kOutline);
  return canvas;
}

Image ComposeDeath(const ArtSet& art) {
  Image canvas = BlankImage(kPictureWidth, kPictureHeight, 0);
  DitherGradient(canvas, 0, 0, kPictureWidth, 300, 0x000000, 0x3A0A0E, 6);
  DitherGradient(canvas, 0, 300, kPictureWidth, 150, 0x3A0A0E, 0x000000, 6);
  Centred(canvas, PictureByLabel(art, "gravestone"), 320, 240, 10);
  DrawTitleText(canvas, art.font, "You have perished", 320, 40, 5, kBlood, kOutline);
  return canvas;
}

Image ComposeVictory(const ArtSet& art) {
  Image canvas = BlankImage(kPictureWidth, kPictureHeight, 0);
  DitherGradient(canvas, 0, 0, kPictureWidth, kPictureHeight, 0x3C1C5C, 0x100818, 8);
  Centred(canvas, PictureByLabel(art, "crown of Ostrevin"), 320, 240, 10);
  DrawTitleText(canvas, art.font, "Victory!", 320, 30, 7, kGold, kOutline);
  DrawTitleText(canvas, art.font, "The Crown of Ostrevin is yours", 320, 420, 2, kParchment,
                kOutline);
  return canvas;
}
