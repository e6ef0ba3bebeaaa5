// Loading all the artwork sources together.
#include "art_set.h"

// The palette is read first because every sheet and loose picture is rendered against it. The
// first step that fails returns false and leaves its message in error.
bool LoadArtSet(const std::string& folder, ArtSet& art, std::string& error) {
  if (!ReadPalette(folder + "/palette.txt", art.palette, error)) return false;
  if (!ReadFont(folder + "/font.txt", art.font, error)) return false;
  if (!ReadSheet(folder + "/scenes.txt", art.scenes, error)) return false;
  for (int i = 0; i < kSheetCount; ++i) {
    std::string path = folder + "/" + kSheetFiles[i].name + ".txt";
    if (!ReadSheet(path, art.sheets[i], error)) return false;
    // A sheet's own 'sheet' line sets its width, and that width must match the table; for example,
    // monster must be 832 pixels, which is 52 tiles.
    if (art.sheets[i].width != kSheetFiles[i].width) {
      error = path + ": the sheet must be " + std::to_string(kSheetFiles[i].width) + " wide";
      return false;
    }
    if (!ComposeSheet(art.sheets[i], art.palette, art.sheetImages[i], error)) return false;
  }
  // Loose pictures are rendered on demand; check them now so a fault shows at build time.
  for (const Picture& picture : art.scenes.pictures) {
    Image ignored;
    if (!RenderPicture(picture, art.palette, ignored, error)) return false;
  }
  return true;
}

// Loose pictures are searched first, then the sheets in table order, so the first picture with the
// label wins. After a successful LoadArtSet, each picture has already rendered once without fault,
// so the discarded error stays empty. An unknown label gives a 0x0 image.
Image PictureByLabel(const ArtSet& art, const std::string& label) {
  const Picture* found = FindPicture(art.scenes, label);
  for (int i = 0; found == nullptr && i < kSheetCount; ++i)
    found = FindPicture(art.sheets[i], label);
  Image image;
  std::string error;
  if (found != nullptr) RenderPicture(*found, art.palette, image, error);
  return image;
}
