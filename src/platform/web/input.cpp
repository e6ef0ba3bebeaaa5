// The browser's key queue: keydown events translated as they come, waits that yield to the page.
#include <emscripten.h>

#include <cmath>
#include <deque>
#include <string>

#include "platform/platform.h"
#include "platform/web/keys.h"

namespace {

std::deque<std::string> keyQueue;
// Keys typed before the pictures and effects after the title have arrived: the game takes them
// once those are in place, so no screen after the title shows without them.
std::deque<std::string> heldKeys;

EM_JS(int, WebFilesComplete, (), { return murk.files.complete ? 1 : 0; });

// Where the page writes a keydown's `code` and `key` before calling WebKeyDown.
constexpr int kKeyFieldSize = 32;
char keyFields[2 * kKeyFieldSize];

enum KeyFlag {
  kRepeat = 1,
  kCtrl = 2,
  kAlt = 4,
  kMeta = 8,
  kAltGraph = 16,
};

enum KeyAnswer {
  kConsumed = 1,
  kToggleFullscreen = 2,
  kQueued = 4,
};

// Sleeps in the browser until a key is queued or ms have passed (a negative ms: until a key);
// the page stays responsive and the tab idles meanwhile.
EM_ASYNC_JS(void, WebWaitForInput, (int ms, int forKey), { await murk.input.wait(ms, forKey); });

// Waits for a key unless one is already queued; a negative ms waits until one comes. Returns
// whether one is queued now.
bool WaitForNewKey(int ms) {
  if (!keyQueue.empty()) return true;
  if (ms != 0) WebWaitForInput(ms, 1);
  return !keyQueue.empty();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* WebKeyFields() { return keyFields; }

// One keydown from the page; answers with KeyAnswer flags.
EMSCRIPTEN_KEEPALIVE int WebKeyDown(int flags) {
  keyFields[kKeyFieldSize - 1] = '\0';
  keyFields[2 * kKeyFieldSize - 1] = '\0';
  WebKeyEvent event;
  event.code = keyFields;
  event.key = keyFields + kKeyFieldSize;
  event.repeat = (flags & kRepeat) != 0;
  event.ctrl = (flags & kCtrl) != 0;
  event.alt = (flags & kAlt) != 0;
  event.meta = (flags & kMeta) != 0;
  event.altGraph = (flags & kAltGraph) != 0;
  const WebKeyOutcome outcome = TranslateWebKey(event, !keyQueue.empty() || !heldKeys.empty());
  const bool held = WebFilesComplete() == 0;
  std::deque<std::string>& queue = held ? heldKeys : keyQueue;
  queue.insert(queue.end(), outcome.keys.begin(), outcome.keys.end());
  return (outcome.consumed ? kConsumed : 0) | (outcome.toggleFullscreen ? kToggleFullscreen : 0) |
         (outcome.keys.empty() || held ? 0 : kQueued);
}

// The files are all in place: the held keys join the queue. Answers whether any did.
EMSCRIPTEN_KEEPALIVE int WebReleaseHeldKeys() {
  const bool any = !heldKeys.empty();
  keyQueue.insert(keyQueue.end(), heldKeys.begin(), heldKeys.end());
  heldKeys.clear();
  return any ? 1 : 0;
}

}  // extern "C"

bool PlatformWaitForKey(int timeoutMs) { return WaitForNewKey(timeoutMs); }

bool PlatformTakeKey(std::string& key) {
  if (keyQueue.empty()) return false;
  key = keyQueue.front();
  keyQueue.pop_front();
  return true;
}

// A page cannot be closed by the game's player except by closing the tab, which ends everything.
bool PlatformQuitRequested() { return false; }

// A pause lasts its whole time: a key that comes meanwhile wakes the wait, stays queued for the
// game, and the wait goes on for what is left.
void PlatformPause(int ms) {
  const double end = emscripten_get_now() + ms;
  for (double left = ms; left > 0; left = end - emscripten_get_now()) {
    WebWaitForInput(static_cast<int>(std::ceil(left)), 0);
  }
}
