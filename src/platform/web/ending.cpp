// The end of the game in a browser: the page says that the game has ended, and the program stays
// suspended for good instead of unwinding through exit(), whose throw some browsers report as an
// error of the page.
#include <emscripten.h>

#include "platform/platform.h"

namespace {

EM_ASYNC_JS(void, WebEndGame, (int status), {
  murk.end(status);
  await new Promise(() = > {});
});

}  // namespace

void PlatformExit(int status) {
  for (;;) WebEndGame(status);
}
