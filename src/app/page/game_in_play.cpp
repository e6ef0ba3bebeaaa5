// The browser page's question before it is left: has a game begun? Asked of the game itself, so
// the answer never hangs on what the page heard of it (a song asked for, which a browser without
// sound never hears).
#include <emscripten/emscripten.h>

#include "core/records.h"

// 1 once a game is in play, new or loaded, 0 before (the title, the main menu, the rolling of a
// new hero): a game in play is on one of the dungeon's levels, and none is before. It changes
// nothing.
extern "C" EMSCRIPTEN_KEEPALIVE int murk_game_in_play() { return level.depth > 0 ? 1 : 0; }
