// The title, death and victory pictures: backgrounds, enlarged pictures and large text.
#include "screens.h"

#include "canvas.h"

namespace {

constexpr uint32_t kGold = 0xF0C030;
constexpr uint32_t kGoldLight = 0xFFF088;
constexpr uint32_t kOrange = 0xD87018;
constexpr uint32_t kOutline = 0x140C1C;
constexpr uint32_t kParchment = 0xF0DCA8;
constexpr uint32_t kBlood = 0xB42828;

// Map sheet tiles the backgrounds are built from.
constexpr int kCaveFloor = 6;
constexpr int kFlagstones = 7;
constexpr int kCharacter = 9;
constexpr int kBrickWall = 18;

// The first entry of kSheetFiles is the map sheet; tile n starts at column n*16.
Image MapTile(const ArtSet& art, int tile) { return CutTile(art.sheetImages[0], tile * kTileSize); }

// Tiles step by 16*scale pixels from (x, y), 32 at scale 2, so a height of 352 takes exactly 11
// rows. A last tile running past the area is clipped only by the canvas.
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

// The hero faces the crown's guardians on the title.
constexpr Figure kTitleGuards[] = {{"Skeleton", 400, 4}, {"Orc", 470, 4}, {"Dragon", 560, 5}};
constexpr const char* kOrbs[] = {"red orb", "blue orb", "green orb", "yellow orb", "white orb"};

Image ComposeTitle(const ArtSet& art) {
  // Backgrounds, vignette and glows come first, so only the backdrop is darkened and lit; the
  // pictures drawn afterwards keep their own colours.
  Image canvas = BlankImage(kPictureWidth, kPictureHeight, 0);
  TileArea(canvas, MapTile(art, kBrickWall), 0, 0, kPictureWidth, 352, 2);
  TileArea(canvas, MapTile(art, kFlagstones), 0, 352, kPictureWidth, 128, 2);
  // A 4-pixel dark band, rows 348 to 351, sits just above where the floor begins at row 352.
  FillRect(canvas, 0, 348, kPictureWidth, 4, 0x221E28);
  Vignette(canvas, 0.05);
  // The two smaller glows share their centres with the torches drawn below.
  Glow(canvas, 320, 235, 150, 0xF0C030, 0.45);
  Glow(canvas, 110, 230, 70, 0xD87018, 0.5);
  Glow(canvas, 530, 230, 70, 0xD87018, 0.5);
  Centred(canvas, PictureByLabel(art, "pedestal"), 320, 300, 6);
  Centred(canvas, PictureByLabel(art, "the crown of Ostrevin"), 320, 200, 6);
  Centred(canvas, PictureByLabel(art, "torch"), 110, 230, 5);
  Centred(canvas, PictureByLabel(art, "torch"), 530, 230, 5);
  Centred(canvas, MapTile(art, kCharacter), 200, 390, 4);
  for (const Figure& figure : kTitleGuards) {
    // Each guard's centre is raised by twice its scale: scale 4 gives 390 and scale 5 gives 388. A
    // label with no picture draws nothing.
    Centred(canvas, PictureByLabel(art, figure.label), figure.centreX, 398 - figure.scale * 2,
            figure.scale);
  }
  DrawTitleText(canvas, art.font, "MURKHOLLOW", 320, 26, 7, kGoldLight, kOrange, kOutline);
  DrawTitleText(canvas, art.font, "The Search for the Crown of Ostrevin", 320, 96, 2, kParchment,
                kParchment, kOutline);
  DrawTitleText(canvas, art.font, "Press any key", 320, 452, 2, kGoldLight, kGold, kOutline);
  return canvas;
}

Image ComposeDeath(const ArtSet& art) {
  Image canvas = BlankImage(kPictureWidth, kPictureHeight, 0);
  DitherGradient(canvas, 0, 0, kPictureWidth, 330, 0x000000, 0x46101A, 6);
  // Three rows of 32-pixel floor tiles fill rows 330 to 425 exactly; the gradient below fades them
  // into black.
  TileArea(canvas, MapTile(art, kCaveFloor), 0, 330, kPictureWidth, 96, 2);
  DitherGradient(canvas, 0, 426, kPictureWidth, 22, 0x1A1410, 0x000000, 3);
  Vignette(canvas, 0.1);
  Glow(canvas, 320, 250, 170, 0x6E1414, 0.5);
  Centred(canvas, PictureByLabel(art, "grave"), 320, 250, 8);
  Centred(canvas, PictureByLabel(art, "Skeleton"), 130, 360, 3);
  Centred(canvas, PictureByLabel(art, "Wraith"), 520, 200, 4);
  DrawTitleText(canvas, art.font, "You have perished", 320, 36, 5, 0xEC6450, kBlood, kOutline);
  DrawTitleText(canvas, art.font, "The dungeon keeps its crown", 320, 90, 2, 0xB0B0BC, 0xB0B0BC,
                kOutline);
  return canvas;
}

Image ComposeVictory(const ArtSet& art) {
  Image canvas = BlankImage(kPictureWidth, kPictureHeight, 0);
  DitherGradient(canvas, 0, 0, kPictureWidth, kPictureHeight, 0x3C1C5C, 0x140C1C, 8);
  // The rays are laid down before the glow, which then blends over them toward its centre.
  Rays(canvas, 320, 230, 28, 0xF0C030, 0.12);
  Glow(canvas, 320, 230, 190, 0xFFF088, 0.55);
  Centred(canvas, PictureByLabel(art, "the crown of Ostrevin"), 320, 220, 10);
  // Five orbs are centred 112 pixels apart, at 96 through 544; the count matches the five entries
  // of kOrbs.
  for (int i = 0; i < 5; ++i) {
    Centred(canvas, PictureByLabel(art, kOrbs[i]), 96 + i * 112, 372, 3);
  }
  DrawTitleText(canvas, art.font, "Victory!", 320, 24, 7, kGoldLight, kOrange, kOutline);
  DrawTitleText(canvas, art.font, "The Crown of Ostrevin is yours", 320, 430, 2, kParchment,
                kParchment, kOutline);
  return canvas;
}
