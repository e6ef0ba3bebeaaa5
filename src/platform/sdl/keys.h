// Turning SDL keyboard and window events into the game's key texts and window requests.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

// What one SDL event asks of the backend.
struct EventOutcome {
  std::vector<std::string> keys;  // game keys to queue, in order
  bool toggleFullscreen = false;
  bool repaint = false;  // the window's contents were lost or its size changed
  bool quit = false;     // the window's close button
};

// Carried from one event to the next: a key press the game already received as a key (or that
// was dropped) must not also arrive through the text input that SDL sends right after it.
struct KeyTranslation {
  bool dropNextText = false;
};

// Pure: depends only on the event, on whether a key is still waiting in the game's queue, and on
// the carried state. A held key's auto-repeat is dropped while an earlier key still waits, so the
// game never runs ahead of the player.
EventOutcome TranslateEvent(const SDL_Event& event, bool keyWaiting, KeyTranslation& state);
