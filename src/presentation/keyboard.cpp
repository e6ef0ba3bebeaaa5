// Keyboard services: polling and waiting for keys, line input with echo, and pauses.
#include <string>
#include <vector>

#include "core/hooks.h"
#include "platform/platform.h"
#include "presentation/key_source.h"
#include "presentation/screen.h"

namespace {

constexpr char kEnter = 13;
constexpr char kBackspace = 8;
// A wait for input sleeps until a key or the quit request comes, never waking on a clock.
constexpr int kUntilKeyOrQuit = -1;

const KeySource* keys = &kPlatformKeys;

// The window was closed (or a headless script ran out of keys): the game ends here.
void QuitWhenAsked() {
  if (keys->quitRequested()) QuitGame();
}

// Blocks until a key is queued, showing the visible page first.
void WaitForQueuedKey() {
  PresentVisiblePage();
  QuitWhenAsked();
  while (!keys->waitForKey(kUntilKeyOrQuit)) QuitWhenAsked();
  QuitWhenAsked();
}

bool IsTypable(const std::string& key) { return key.size() == 1 && key[0] >= 32 && key[0] <= 126; }

}  // namespace

const KeySource kPlatformKeys = {PlatformWaitForKey, PlatformTakeKey, PlatformQuitRequested,
                                 PlatformPause};

void SetKeySource(const KeySource* source) { keys = source != nullptr ? source : &kPlatformKeys; }

std::string ReadKey() {
  PresentVisiblePage();
  keys->waitForKey(0);
  QuitWhenAsked();
  std::string key;
  if (!keys->takeKey(key)) return "";
  return key;
}

void WaitKey() { WaitForQueuedKey(); }

void FlushKeys() {
  std::string key;
  while (keys->takeKey(key)) {
  }
}

void Pause(int ms) {
  PresentVisiblePage();
  keys->pause(ms);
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
    if (!keys->takeKey(key)) continue;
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
