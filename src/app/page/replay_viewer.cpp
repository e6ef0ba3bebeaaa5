// The replay's words to its viewer in the browser: the page shows the pace, the end and a refusal
// where the desktop prints them (murk.replay in src/platform/web/replay.js).
#include <emscripten.h>

#include "recording/replay.h"

namespace {

// No arrow functions in these bodies: clang-format splits their "=>".
EM_JS(void, WebReplayPace, (int keysPerSecond, int paused),
      { murk.replay.report('pace', {keysPerSecond : keysPerSecond, paused : paused != 0}); });

EM_JS(void, WebReplayKeysRanOut, (), { murk.replay.report('keys ran out', {}); });

EM_JS(void, WebReplayEnded,
      (long keys, int depth, int hitPoints, int experience, const char* ending,
       const char* divergence),
      {
        murk.replay.report('ended', {
          keys : keys,
          depth : depth,
          hitPoints : hitPoints,
          experience : experience,
          ending : UTF8ToString(ending),
          divergence : UTF8ToString(divergence)
        });
      });

EM_JS(void, WebReplayRefused, (const char* reason),
      { murk.replay.report('refused', {refusal : UTF8ToString(reason)}); });

void ShowPace(int keysPerSecond, bool paused) { WebReplayPace(keysPerSecond, paused ? 1 : 0); }

void ShowEnd(const ReplayEnd& end) {
  WebReplayEnded(end.result.keys, end.depth, end.hitPoints, end.experience,
                 end.result.ending.c_str(), end.result.divergence.c_str());
}

// The page names the file itself: the program only sees the copy in its memory.
void ShowRefusal(const std::string&, const std::string& reason) {
  WebReplayRefused(reason.c_str());
}

// Installed as the program starts, before main() reads its options: only the browser build links
// this file.
[[maybe_unused]] const bool kPageViewerInstalled =
    (SetReplayViewer({ShowPace, WebReplayKeysRanOut, ShowEnd, ShowRefusal}), true);

}  // namespace
