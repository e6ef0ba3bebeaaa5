// Key translation from synthetic SDL events, and the key queue fed through SDL's event queue.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "key_cases.h"
#include "platform/platform.h"
#include "platform/sdl/keys.h"

namespace {

// A press event as SDL delivers it: sym comes from SDL's current keymap for the scancode, and a
// nonzero repeat marks an auto-repeat of a held key. The defaults, no modifiers and repeat 0, make
// a fresh press.
SDL_Event KeyDown(SDL_Scancode scancode, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  event.key.keysym.mod = mod;
  return event;
}

// The release reuses KeyDown, so its scancode and sym match the press; repeat stays 0.
SDL_Event KeyUp(SDL_Scancode scancode) {
  SDL_Event event = KeyDown(scancode);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  return event;
}

// strncpy copies at most size-1 bytes, and the zero-initialised event keeps the last byte zero, so
// too long a text is cut but stays terminated.
SDL_Event Text(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, text, sizeof event.text.text - 1);
  return event;
}

// A key typed as SDL delivers it: the press, the text it types (if any), the release.
std::vector<SDL_Event> Typed(SDL_Scancode scancode, const char* text, Uint16 mod = KMOD_NONE) {
  std::vector<SDL_Event> events = {KeyDown(scancode, mod)};
  // Keys that type nothing, such as arrows or F11, pass nullptr and give just the press and the
  // release.
  if (text != nullptr) events.push_back(Text(text));
  events.push_back(KeyUp(scancode));
  return events;
}

// The sum of TranslateEvent's outcomes over a run: keys in the order they came, and how many
// events asked for a fullscreen toggle.
struct Translated {
  std::vector<std::string> keys;
  int fullscreenToggles = 0;
};

// One KeyTranslation is shared by every event of the run, so what a press leaves in it (a held
// F11, say) shapes the later events. keyWaiting is passed unchanged to each event, as if an unread
// key waited for the whole run.
Translated Translate(const std::vector<SDL_Event>& events, bool keyWaiting = false) {
  KeyTranslation state;
  Translated result;
  for (const SDL_Event& event : events) {
    const EventOutcome outcome = TranslateEvent(event, keyWaiting, state);
    result.keys.insert(result.keys.end(), outcome.keys.begin(), outcome.keys.end());
    if (outcome.toggleFullscreen) ++result.fullscreenToggles;
  }
  return result;
}

std::vector<SDL_Event> Join(std::initializer_list<std::vector<SDL_Event>> parts) {
  std::vector<SDL_Event> events;
  for (const auto& part : parts) events.insert(events.end(), part.begin(), part.end());
  return events;
}

// How SDL reports each physical key of the shared table.
SDL_Scancode ScancodeOf(PhysicalKey key) {
  using enum PhysicalKey;
  // Built once; at() throws std::out_of_range for a key missing here, so a key added to the shared
  // table must also get its scancode here.
  static const std::map<PhysicalKey, SDL_Scancode> scancodes = {
      {kUp, SDL_SCANCODE_UP},
      {kDown, SDL_SCANCODE_DOWN},
      {kLeft, SDL_SCANCODE_LEFT},
      {kRight, SDL_SCANCODE_RIGHT},
      {kHome, SDL_SCANCODE_HOME},
      {kPageUp, SDL_SCANCODE_PAGEUP},
      {kEnd, SDL_SCANCODE_END},
      {kPageDown, SDL_SCANCODE_PAGEDOWN},
      {kF12, SDL_SCANCODE_F12},
      {kKeypad1, SDL_SCANCODE_KP_1},
      {kKeypad2, SDL_SCANCODE_KP_2},
      {kKeypad3, SDL_SCANCODE_KP_3},
      {kKeypad4, SDL_SCANCODE_KP_4},
      {kKeypad5, SDL_SCANCODE_KP_5},
      {kKeypad6, SDL_SCANCODE_KP_6},
      {kKeypad7, SDL_SCANCODE_KP_7},
      {kKeypad8, SDL_SCANCODE_KP_8},
      {kKeypad9, SDL_SCANCODE_KP_9},
      {kEnter, SDL_SCANCODE_RETURN},
      {kKeypadEnter, SDL_SCANCODE_KP_ENTER},
      {kEscape, SDL_SCANCODE_ESCAPE},
      {kBackspace, SDL_SCANCODE_BACKSPACE},
      {kComma, SDL_SCANCODE_COMMA},
      {kSlash, SDL_SCANCODE_SLASH},
      {kEquals, SDL_SCANCODE_EQUALS},
      {kQ, SDL_SCANCODE_Q},
      {kSpace, SDL_SCANCODE_SPACE},
      {kDigit1, SDL_SCANCODE_1},
      {kLeftShift, SDL_SCANCODE_LSHIFT},
      {kC, SDL_SCANCODE_C},
      {kE, SDL_SCANCODE_E},
  };
  return scancodes.at(key);
}

// The shared table's flags become SDL's left-hand modifiers; kShift|kNumLock gives
// KMOD_LSHIFT|KMOD_NUM. Flags other than these three are dropped.
Uint16 ModifiersOf(int modifiers) {
  Uint16 mod = KMOD_NONE;
  if ((modifiers & kShift) != 0) mod |= KMOD_LSHIFT;
  if ((modifiers & kCtrl) != 0) mod |= KMOD_LCTRL;
  if ((modifiers & kNumLock) != 0) mod |= KMOD_NUM;
  return mod;
}

// What a run of events gives the game, and how many times it toggles fullscreen.
struct DesktopCase {
  std::string what;
  std::vector<SDL_Event> events;
  bool keyWaiting;  // an earlier key still waits for the game
  std::vector<std::string> keys;
  // Defaults to 0, so rows that give no count expect no toggle.
  int fullscreenToggles = 0;
};

// The desktop's own rows, beside the table every backend shares.
std::vector<DesktopCase> DesktopCases() {
  // Repeats of a letter, an arrow and a keypad digit typed with NumLock, each with its text.
  const std::vector<SDL_Event> repeats = {KeyDown(SDL_SCANCODE_A, 0, 1), Text("a"),
                                          KeyDown(SDL_SCANCODE_RIGHT, 0, 1),
                                          KeyDown(SDL_SCANCODE_KP_8, KMOD_NUM, 1), Text("8")};
  // With the waiting flag off, the repeats row expects "a" from the letter's text, kRightKey from
  // the arrow, and kUpKey from keypad 8 even with NumLock on, its "8" adding nothing. Left and
  // right Alt both count, so the Alt+Enter row expects two toggles.
  return {
      {"F12 quits on the desktop only; in a browser it belongs to the developer tools",
       Typed(SDL_SCANCODE_F12, nullptr),
       false,
       {"\xffX"}},
      {"F11 toggles fullscreen and never reaches the game",
       Typed(SDL_SCANCODE_F11, nullptr),
       false,
       {},
       1},
      {"Alt+Enter and Alt+keypad Enter toggle fullscreen and never reach the game",
       Join({Typed(SDL_SCANCODE_RETURN, nullptr, KMOD_LALT),
             Typed(SDL_SCANCODE_KP_ENTER, nullptr, KMOD_RALT)}),
       false,
       {},
       2},
      {"holding F11 toggles once, not back and forth with the repeats",
       {KeyDown(SDL_SCANCODE_F11), KeyDown(SDL_SCANCODE_F11, 0, 1),
        KeyDown(SDL_SCANCODE_F11, 0, 1)},
       false,
       {},
       1},
      {"a repeat, with its text, is dropped while an earlier key still waits", repeats, true, {}},
      {"a repeat is taken once the game has read everything",
       repeats,
       false,
       {"a", kRightKey, kUpKey}},
      {"a fresh press is never dropped, waiting keys or not",
       Typed(SDL_SCANCODE_B, "b"),
       true,
       {"b"}},
  };
}

TEST(KeyTranslation, GivesTheGameKeyOfEachPress) {
  std::vector<DesktopCase> cases;
  for (const KeyCase& c : KeyCases()) {
    // The row is filled through a reference that is used only before the next emplace_back, which
    // may reallocate the vector.
    DesktopCase& row = cases.emplace_back(DesktopCase{c.what, {}, false, c.keys});
    for (const KeyStroke& stroke : c.strokes) {
      const auto typed = Typed(ScancodeOf(stroke.key), stroke.text, ModifiersOf(stroke.modifiers));
      row.events.insert(row.events.end(), typed.begin(), typed.end());
    }
  }
  // DesktopCases returns a temporary, so its rows can be moved out rather than copied.
  for (DesktopCase& c : DesktopCases()) cases.push_back(std::move(c));
  for (const DesktopCase& c : cases) {
    // Each row is translated from a fresh KeyTranslation, so no row's state leaks into the next.
    const Translated translated = Translate(c.events, c.keyWaiting);
    EXPECT_EQ(translated.keys, c.keys) << c.what;
    EXPECT_EQ(translated.fullscreenToggles, c.fullscreenToggles) << c.what;
  }
}

TEST(KeyTranslation, WindowEvents) {
  KeyTranslation state;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(TranslateEvent(quit, false, state).quit);

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  EXPECT_TRUE(TranslateEvent(exposed, false, state).repaint);
  // The same event is reused with only its window event changed: a size change asks for a repaint,
  // a move does not.
  exposed.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  EXPECT_TRUE(TranslateEvent(exposed, false, state).repaint);
  exposed.window.event = SDL_WINDOWEVENT_MOVED;
  EXPECT_FALSE(TranslateEvent(exposed, false, state).repaint);
}

// The queue behind PlatformWaitForKey and PlatformTakeKey, fed through SDL's own event queue
// (no window needed).
class KeyQueueTest : public ::testing::Test {
 protected:
  // Only SDL's event subsystem is started; SDL_PushEvent needs it, and no window is opened.
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  // The keys are drained before SDL's events are shut down, so keys one test leaves unread do not
  // show up in the next.
  void TearDown() override {
    std::string key;
    while (PlatformTakeKey(key)) {
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  // SDL_PushEvent takes a non-const pointer, so the events are taken by value. A failed ASSERT
  // returns from Push only, not from the test.
  static void Push(std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  static std::vector<std::string> TakeAll() {
    std::vector<std::string> keys;
    std::string key;
    while (PlatformTakeKey(key)) keys.push_back(key);
    return keys;
  }
};

TEST_F(KeyQueueTest, QueuesKeysInOrderAndDropsRepeatsWhileOneWaits) {
  // With nothing pushed yet, a zero-length wait finds no key and returns false at once.
  EXPECT_FALSE(PlatformWaitForKey(0));
  // Traced: the NumLock keypad 6 with its text gives kRightKey. The repeat and its "6" then arrive
  // while that key is still queued, so both are dropped. The period typing ">" gives ">".
  Push(Join({Typed(SDL_SCANCODE_KP_6, "6", KMOD_NUM),
             {KeyDown(SDL_SCANCODE_KP_6, KMOD_NUM, 1)},
             {Text("6")},
             Typed(SDL_SCANCODE_PERIOD, ">")}));
  EXPECT_TRUE(PlatformWaitForKey(0));
  EXPECT_EQ(TakeAll(), (std::vector<std::string>{kRightKey, ">"}));

  // With the queue read, the next repeat gets through.
  Push({KeyDown(SDL_SCANCODE_KP_6, KMOD_NUM, 1), Text("6")});
  // Once TakeAll has emptied the queue, the same repeat counts as a key again.
  EXPECT_EQ(TakeAll(), std::vector<std::string>{kRightKey});
  EXPECT_FALSE(PlatformQuitRequested());
}

TEST_F(KeyQueueTest, CloseButtonRequestsQuitAndEndsWaits) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push({quit});
  // Would wait a minute if the request did not end the wait.
  EXPECT_FALSE(PlatformWaitForKey(60000));
  EXPECT_TRUE(PlatformQuitRequested());
  // The quit request still stands, so this pause is expected to end early as well; otherwise the
  // test would take a minute.
  PlatformPause(60000);
}

}  // namespace
