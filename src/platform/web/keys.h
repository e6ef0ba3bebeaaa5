// Turning the browser's keyboard events into the game's key texts and page requests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The parts of a DOM keydown event that matter: `code` names the physical key whatever the
// layout, `key` is the character it types or the name of the key.
struct WebKeyEvent {
  std::string_view code;
  std::string_view key;
  bool repeat = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  bool altGraph = false;  // some systems also report Ctrl and Alt while AltGr types a character
};

// What one keydown asks of the page.
struct WebKeyOutcome {
  std::vector<std::string> keys;  // game keys to queue, in order
  bool toggleFullscreen = false;
  bool consumed = false;  // the game owns the key: the browser must not scroll, find or navigate
};

// Pure, like the desktop's translation: a held key's auto-repeat is dropped while an earlier key
// still waits, so the game never runs ahead of the player. Keys held with Ctrl, Alt or Meta are
// the browser's shortcuts and reach neither the game nor a default action of ours.
WebKeyOutcome TranslateWebKey(const WebKeyEvent& event, bool keyWaiting);
