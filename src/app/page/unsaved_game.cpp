// The browser page's question before it is left: would leaving lose anything the saved game does
// not hold?
#include <emscripten/emscripten.h>

#include <cstring>

#include "core/records.h"
#include "saves/save_load.h"
#include "saves/scratch_game.h"

// 1 while the running records differ from the saved pair that a load would bring back (or no
// such pair exists), 0 while they are the same bytes: just saved, or just loaded and not moved
// since. It reads the folder, which holds what the browser's storage holds, and changes nothing.
extern "C" EMSCRIPTEN_KEEPALIVE int murk_unsaved_game() {
  ScratchGame saved;
  if (ReadStoredSave(*saved.level, *saved.hero) != StoredSave::kLoadable) return 1;
  const bool same = std::memcmp(&level, saved.level.get(), sizeof(Level)) == 0 &&
                    std::memcmp(&hero, saved.hero.get(), sizeof(Character)) == 0;
  return same ? 0 : 1;
}
