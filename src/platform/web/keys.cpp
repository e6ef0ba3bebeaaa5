// Browser keyboard translation: extended keys, the numeric keypad, typed characters, fullscreen.
#include "platform/web/keys.h"

#include <array>

namespace {

// A physical key (DOM `code`) with the game key it gives. The extended keys arrive as 255
// followed by their scan code letter; the keypad digits double the keys printed on them whatever
// NumLock says, and keypad 5 doubles nothing (an empty text). F12 is not here: in a browser it
// opens the developer tools, so it quits the game on the desktop only.
struct CodeKey {
  std::string_view code;
  std::string_view text;
};

constexpr std::array<CodeKey, 21> kCodeKeys = {{
    {"ArrowUp", "\xffH"}, {"ArrowDown", "\xffP"}, {"ArrowLeft", "\xffK"}, {"ArrowRight", "\xffM"},
    {"Home", "\xffG"},    {"PageUp", "\xffI"},    {"End", "\xffO"},       {"PageDown", "\xffQ"},
    {"Numpad7", "\xffG"}, {"Numpad8", "\xffH"},   {"Numpad9", "\xffI"},   {"Numpad4", "\xffK"},
    {"Numpad5", ""},      {"Numpad6", "\xffM"},   {"Numpad1", "\xffO"},   {"Numpad2", "\xffP"},
    {"Numpad3", "\xffQ"}, {"Enter", "\r"},        {"NumpadEnter", "\r"},  {"Escape", "\x1b"},
    {"Backspace", "\b"},
}};

bool IsEnter(std::string_view code) { return code == "Enter" || code == "NumpadEnter"; }

// The game key of a press, if the game has any use for the physical key at all.
bool GameKeyOf(const WebKeyEvent& event, std::string& text) {
  for (const CodeKey& entry : kCodeKeys) {
    if (entry.code != event.code) continue;
    text = entry.text;
    return true;
  }
  // Printable ASCII as typed, so "<", "?" and "+" work on any layout. Longer names ("Shift",
  // "Dead", "F5") and characters the font cannot show are not the game's.
  if (event.key.size() == 1 && event.key[0] >= ' ' && event.key[0] <= '~') {
    text = event.key;
    return true;
  }
  return false;
}

}  // namespace

WebKeyOutcome TranslateWebKey(const WebKeyEvent& event, bool keyWaiting) {
  WebKeyOutcome outcome;
  const bool altHeld = event.alt && !event.altGraph;
  if (event.code == "F11" || (altHeld && IsEnter(event.code))) {
    outcome.consumed = true;
    // Holding the toggle would flip the page back and forth.
    outcome.toggleFullscreen = !event.repeat;
    return outcome;
  }
  if (!event.altGraph && (event.ctrl || altHeld || event.meta)) return outcome;
  std::string text;
  if (!GameKeyOf(event, text)) return outcome;
  outcome.consumed = true;
  if (event.repeat && keyWaiting) return outcome;
  if (!text.empty()) outcome.keys.push_back(text);
  return outcome;
}
