// The end of the game in a browser: the page says that the game has ended, and the program stays
// suspended for good instead of unwinding through exit(), whose throw some browsers report as an
// error of the page.
#include <emscripten.h>

#include "platform/platform.h"

namespace {

// murk.end never settles, so the program waits on it for good. (No arrow functions here:
// clang-format splits their "=>".)
EM_ASYNC_JS(void, WebEndGame, (int status), { await murk.end(status); });

}  // namespace

void PlatformExit(int status) {
  for (;;) WebEndGame(status);
}
