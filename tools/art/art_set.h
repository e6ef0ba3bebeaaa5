// All the artwork sources loaded together: palette, font, the four sheets and the loose pictures.
#pragma once

#include <string>

#include "art_source.h"

struct SheetFile {
  const char* name;  // the sheet's name, its source assets/art/<name>.txt and gfx/<name>.bmp
  int width;
};

constexpr SheetFile kSheetFiles[] = {
    {"map", 320}, {"item", 480}, {"monster", 832}, {"weapon", 784}};
constexpr int kSheetCount = 4;

struct ArtSet {
  Palette palette;
  Font font;
  Sheet sheets[kSheetCount];
  Image sheetImages[kSheetCount];
  Sheet scenes;  // loose pictures that only the full-screen pictures use
};

// Reads every source from folder and composes the four sheets; false with a message on a fault.
bool LoadArtSet(const std::string& folder, ArtSet& art, std::string& error);

// The rendered picture with the given label from any sheet or the loose pictures; an empty
// image when no picture has that label.
Image PictureByLabel(const ArtSet& art, const std::string& label);
