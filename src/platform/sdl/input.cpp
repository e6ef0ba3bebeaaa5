// The SDL keyboard queue, waiting on input events and pausing without spinning.
#include <deque>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/window.h"

namespace {

std::deque<std::string> keyQueue;
KeyTranslation translation;
bool quitRequested = false;

// Acts on one event; returns whether it queued a key.
bool HandleEvent(const SDL_Event& event) {
  if (IsQuietCheck(event)) {
    CloseAudioDeviceWhenQuiet();
    return false;
  }
  const EventOutcome outcome = TranslateEvent(event, !keyQueue.empty(), translation);
  if (outcome.toggleFullscreen) ToggleFullscreen();
  if (outcome.repaint) RepaintWindow();
  if (outcome.quit) quitRequested = true;
  keyQueue.insert(keyQueue.end(), outcome.keys.begin(), outcome.keys.end());
  return !outcome.keys.empty();
}

// Handles every event already waiting, without blocking; returns whether any queued a key.
bool HandlePendingEvents() {
  bool queued = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) queued = HandleEvent(event) || queued;
  return queued;
}

// Sleeps on the event queue until ms have passed (for ever when ms is negative) or the quit
// request comes, and, when untilKey is set, until an event queues a key. Returns whether a key
// was queued meanwhile.
bool WaitOnEvents(int ms, bool untilKey) {
  bool queued = HandlePendingEvents();
  if (queued && untilKey) return true;
  const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(ms < 0 ? 0 : ms);
  while (!quitRequested) {
    int timeout = -1;
    if (ms >= 0) {
      const Uint64 now = SDL_GetTicks64();
      if (now >= deadline) break;
      timeout = static_cast<int>(deadline - now);
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout) == 0) continue;
    queued = HandleEvent(event) || queued;
    queued = HandlePendingEvents() || queued;
    if (queued && untilKey) return true;
  }
  return queued;
}

bool EventsRunning() { return SDL_WasInit(SDL_INIT_EVENTS) != 0; }

}  // namespace

bool PlatformWaitForKey(int timeoutMs) {
  if (!EventsRunning()) return !keyQueue.empty();
  if (keyQueue.empty()) {
    WaitOnEvents(timeoutMs, true);
  } else {
    HandlePendingEvents();
  }
  return !keyQueue.empty();
}

bool PlatformTakeKey(std::string& key) {
  if (EventsRunning()) HandlePendingEvents();
  if (keyQueue.empty()) return false;
  key = keyQueue.front();
  keyQueue.pop_front();
  return true;
}

bool PlatformQuitRequested() { return quitRequested; }

void PlatformPause(int ms) {
  if (!EventsRunning()) {
    SDL_Delay(static_cast<Uint32>(ms < 0 ? 0 : ms));
    return;
  }
  WaitOnEvents(ms < 0 ? 0 : ms, false);
}
