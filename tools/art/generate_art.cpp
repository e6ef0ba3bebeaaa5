// Writes the four tile sheets and the title, death and victory pictures from assets/art.
#include <cstdio>
#include <string>

#include "art_set.h"
#include "bmp_file.h"
#include "screens.h"

int main(int argc, char** argv) {
  // Exit code 2 marks wrong usage; 1 marks a failed load or write.
  if (argc != 3) {
    std::fprintf(stderr, "usage: generate_art <art source folder> <gfx output folder>\n");
    return 2;
  }
  ArtSet art;
  std::string error;
  if (!LoadArtSet(argv[1], art, error)) {
    std::fprintf(stderr, "generate_art: %s\n", error.c_str());
    return 1;
  }
  std::string out = argv[2];
  bool written = true;
  for (int i = 0; i < kSheetCount; ++i) {
    // The write comes before && so every file is still attempted after an earlier one fails; a
    // single message then covers all failures.
    written = WriteBmp(out + "/" + kSheetFiles[i].name + ".bmp", art.sheetImages[i]) && written;
  }
  written = WriteBmp(out + "/title.bmp", ComposeTitle(art)) && written;
  written = WriteBmp(out + "/dead.bmp", ComposeDeath(art)) && written;
  written = WriteBmp(out + "/win.bmp", ComposeVictory(art)) && written;
  if (!written) {
    std::fprintf(stderr, "generate_art: could not write into %s\n", out.c_str());
    return 1;
  }
  return 0;
}
