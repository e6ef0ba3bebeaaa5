// Keyboard services: polling and waiting for keys, line input with echo, and pauses.
#include <string>
#include <vector>

#include "platform/platform.h"
#include "presentation/screen.h"
#include "shell/shutdown.h"

namespace {

constexpr char kEnter = 13;
constexpr char kBackspace = 8;
// A wait for input sleeps until a key or the quit request comes, never waking on a clock.
constexpr int kUntilKeyOrQuit = -1;

// The window was closed (or a headless script ran out of keys): the game ends here.
void QuitWhenAsked() {
  if (PlatformQuitRequested()) QuitGame();
}

// Blocks until a key is queued, showing the visible page first.
void WaitForQueuedKey() {
  PresentVisiblePage();
  QuitWhenAsked();
  while (!PlatformWaitForKey(kUntilKeyOrQuit)) QuitWhenAsked();
  QuitWhenAsked();
}

bool IsTypable(const std::string& key) { return key.size() == 1 && key[0] >= 32 && key[0] <= 126; }

}  // namespace

std::string ReadKey() {
  PresentVisiblePage();
  PlatformWaitForKey(0);
  QuitWhenAsked();
  std::string key;
  if (!PlatformTakeKey(key)) return "";
  return key;
}

void WaitKey() { WaitForQueuedKey(); }

void FlushKeys() {
  std::string key;
  while (PlatformTakeKey(key)) {
  }
}

void Pause(int ms) {
  PresentVisiblePage();
  PlatformPause(ms);
  QuitWhenAsked();
}

std::string ReadLine(const std::string& prompt, bool question) {
  PrintText(question ? prompt + "? " : prompt, false);
  std::string typed;
  // Where each echoed character went, so Backspace can blank it even after a wrap.
  std::vector<std::pair<int, int>> echoed;
  for (;;) {
    WaitForQueuedKey();
    std::string key;
    if (!PlatformTakeKey(key)) continue;
    if (key.size() == 1 && key[0] == kEnter) break;
    if (key.size() == 1 && key[0] == kBackspace) {
      if (typed.empty()) continue;
      typed.pop_back();
      const auto [row, column] = echoed.back();
      echoed.pop_back();
      MoveCursor(row, column);
      PrintText(" ", false);
      MoveCursor(row, column);
      continue;
    }
    if (!IsTypable(key)) continue;
    // A character echoed past the last column lands on the next row.
    int row = CursorRow();
    int column = CursorColumn();
    if (column > kTextColumns) {
      ++row;
      column = 1;
    }
    echoed.emplace_back(row, column);
    typed += key;
    PrintText(key, false);
  }
  MoveCursor(CursorRow() + 1, 1);
  const size_t start = typed.find_first_not_of(' ');
  std::string text = start == std::string::npos ? "" : typed.substr(start);
  return text.substr(0, text.find(','));
}
