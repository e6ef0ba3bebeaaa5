// Writes a small saved game into the working folder through the game's own save, for the tests
// that run the real program; the first argument names the character, so two games differ.
#include <cstdio>
#include <cstring>

#include "core/records.h"
#include "saves/save_load.h"
#include "saves/saved_game.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::strlen(argv[1]) > 20) {
    std::fputs("usage: write_saved_game NAME (up to 20 letters)\n", stderr);
    return 2;
  }
  BuildGame();
  std::memset(hero.name, 0, sizeof hero.name);
  std::strcpy(hero.name, argv[1]);
  return WriteSaveFiles() ? 0 : 1;
}
