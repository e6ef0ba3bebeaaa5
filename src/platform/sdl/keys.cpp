// Keyboard translation: extended keys, the numeric keypad, text input, fullscreen toggles.
#include "platform/sdl/keys.h"

#include <array>

namespace {

// The extended keys arrive as 255 followed by their scan code letter.
struct ExtendedKey {
  SDL_Scancode scancode;
  char code;
};

// The keypad digits double the keys printed on them whatever NumLock says; 5 doubles nothing
// and so gives no key (code 0).
constexpr std::array<ExtendedKey, 18> kExtendedKeys = {{
    {SDL_SCANCODE_UP, 'H'},
    {SDL_SCANCODE_DOWN, 'P'},
    {SDL_SCANCODE_LEFT, 'K'},
    {SDL_SCANCODE_RIGHT, 'M'},
    {SDL_SCANCODE_HOME, 'G'},
    {SDL_SCANCODE_PAGEUP, 'I'},
    {SDL_SCANCODE_END, 'O'},
    {SDL_SCANCODE_PAGEDOWN, 'Q'},
    {SDL_SCANCODE_F12, 'X'},
    {SDL_SCANCODE_KP_7, 'G'},
    {SDL_SCANCODE_KP_8, 'H'},
    {SDL_SCANCODE_KP_9, 'I'},
    {SDL_SCANCODE_KP_4, 'K'},
    {SDL_SCANCODE_KP_5, 0},
    {SDL_SCANCODE_KP_6, 'M'},
    {SDL_SCANCODE_KP_1, 'O'},
    {SDL_SCANCODE_KP_2, 'P'},
    {SDL_SCANCODE_KP_3, 'Q'},
}};

// Keys that never produce text input and have a plain character code of their own.
struct PlainKey {
  SDL_Scancode scancode;
  char code;
};

constexpr std::array<PlainKey, 5> kPlainKeys = {{
    {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_RETURN2, 13},
    {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_BACKSPACE, 8},
}};

bool IsEnter(SDL_Scancode scancode) {
  return scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_RETURN2 ||
         scancode == SDL_SCANCODE_KP_ENTER;
}

// Key presses. Returns true when the press is handled here, so any text SDL sends for it must
// be dropped; false leaves the press to the text input that follows (printable characters).
bool TranslateKeyDown(const SDL_KeyboardEvent& key, bool keyWaiting, EventOutcome& outcome) {
  const SDL_Scancode scancode = key.keysym.scancode;
  const bool altHeld = (key.keysym.mod & KMOD_ALT) != 0;
  if (scancode == SDL_SCANCODE_F11 || (altHeld && IsEnter(scancode))) {
    // Holding the toggle would flip the window back and forth.
    outcome.toggleFullscreen = key.repeat == 0;
    return true;
  }
  // The repeat's text input is dropped with it.
  if (key.repeat != 0 && keyWaiting) return true;
  for (const ExtendedKey& extended : kExtendedKeys) {
    if (extended.scancode != scancode) continue;
    if (extended.code != 0) outcome.keys.push_back(std::string{'\xff', extended.code});
    return true;
  }
  for (const PlainKey& plain : kPlainKeys) {
    if (plain.scancode != scancode) continue;
    outcome.keys.emplace_back(1, plain.code);
    return true;
  }
  return false;
}

// Text input: printable ASCII characters, one key each. Anything else (accented letters and
// other characters the game's font cannot show or its commands cannot mean) is ignored.
void TranslateText(const char* text, EventOutcome& outcome) {
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c >= ' ' && *c <= '~') outcome.keys.emplace_back(1, *c);
  }
}

bool WindowNeedsRepaint(Uint8 windowEvent) {
  return windowEvent == SDL_WINDOWEVENT_EXPOSED || windowEvent == SDL_WINDOWEVENT_SIZE_CHANGED ||
         windowEvent == SDL_WINDOWEVENT_RESIZED || windowEvent == SDL_WINDOWEVENT_RESTORED ||
         windowEvent == SDL_WINDOWEVENT_MAXIMIZED;
}

}  // namespace

EventOutcome TranslateEvent(const SDL_Event& event, bool keyWaiting, KeyTranslation& state) {
  EventOutcome outcome;
  switch (event.type) {
    case SDL_KEYDOWN:
      state.dropNextText = TranslateKeyDown(event.key, keyWaiting, outcome);
      break;
    case SDL_TEXTINPUT:
      if (state.dropNextText) {
        state.dropNextText = false;
      } else {
        TranslateText(event.text.text, outcome);
      }
      break;
    case SDL_WINDOWEVENT:
      outcome.repaint = WindowNeedsRepaint(event.window.event);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      outcome.repaint = true;
      break;
    case SDL_QUIT:
      outcome.quit = true;
      break;
    default:
      break;
  }
  return outcome;
}
