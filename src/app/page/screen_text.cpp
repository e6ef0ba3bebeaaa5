// The browser page's view of the shown screen's text: a touch tap on a listed line answers with
// the letter that line shows, so the page must read the rows the game printed.
#include <emscripten/emscripten.h>

#include <array>
#include <string>

#include "presentation/screen.h"

namespace {
// One row's characters and a closing zero, kept between calls so the page can read them from the
// program's memory.
std::array<char, kTextColumns + 1> shownRow{};
}  // namespace

// The text of a row (1-based) of the picture the player sees, blanks included. It only reads the
// screen: the page calls it while the game is suspended waiting for a key.
extern "C" EMSCRIPTEN_KEEPALIVE const char* murk_shown_row(int row) {
  const std::string text = ScreenRowText(VisiblePage(), row);
  text.copy(shownRow.data(), kTextColumns);
  shownRow[kTextColumns] = '\0';
  return shownRow.data();
}
