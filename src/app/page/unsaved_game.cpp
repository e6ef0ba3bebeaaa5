// The browser page's question before it is left: would leaving lose anything the saved game does
// not hold?
#include <emscripten/emscripten.h>

#include <cstring>
#include <memory>

#include "core/records.h"
#include "saves/save_load.h"

// 1 while the running records differ from the saved pair that a load would bring back (or no
// such pair exists), 0 while they are the same bytes: just saved, or just loaded and not moved
// since. It reads the folder, which holds what the browser's storage holds, and changes nothing.
extern "C" EMSCRIPTEN_KEEPALIVE int murk_unsaved_game() {
  auto savedLevel = std::make_unique<Level>();
  auto savedHero = std::make_unique<Character>();
  if (ReadStoredSave(*savedLevel, *savedHero) != StoredSave::kLoadable) return 1;
  const bool same = std::memcmp(&level, savedLevel.get(), sizeof(Level)) == 0 &&
                    std::memcmp(&hero, savedHero.get(), sizeof(Character)) == 0;
  return same ? 0 : 1;
}
