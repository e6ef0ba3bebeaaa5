// Lasting saves in the browser: the pair the save wrote goes into IndexedDB (saves.js), and the
// answer waits for the browser's word that it is stored.
#include <emscripten.h>

#include "platform/platform.h"

namespace {

EM_ASYNC_JS(int, WebKeepSavedGame, (), { return (await murk.saves.keepPair()) ? 1 : 0; });

}  // namespace

bool PlatformKeepSavedGame() { return WebKeepSavedGame() != 0; }
