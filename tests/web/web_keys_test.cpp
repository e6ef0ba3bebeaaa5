// The browser's key translation against the table the desktop backend is held to, and the
// browser's own rules: shortcuts left to the browser, the page kept still, repeats held back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/key_cases.h"
#include "platform/web/keys.h"

namespace {

// How a browser reports each physical key: its `code`, and its `key` when it types no text.
struct DomKey {
  const char* code;
  const char* name;
};

DomKey DomKeyOf(PhysicalKey key) {
  using enum PhysicalKey;
  // With NumLock off the keypad digits name the keys they double.
  static const std::map<PhysicalKey, DomKey> keys = {
      {kUp, {"ArrowUp", "ArrowUp"}},
      {kDown, {"ArrowDown", "ArrowDown"}},
      {kLeft, {"ArrowLeft", "ArrowLeft"}},
      {kRight, {"ArrowRight", "ArrowRight"}},
      {kHome, {"Home", "Home"}},
      {kPageUp, {"PageUp", "PageUp"}},
      {kEnd, {"End", "End"}},
      {kPageDown, {"PageDown", "PageDown"}},
      {kF12, {"F12", "F12"}},
      {kKeypad1, {"Numpad1", "End"}},
      {kKeypad2, {"Numpad2", "ArrowDown"}},
      {kKeypad3, {"Numpad3", "PageDown"}},
      {kKeypad4, {"Numpad4", "ArrowLeft"}},
      {kKeypad5, {"Numpad5", "Clear"}},
      {kKeypad6, {"Numpad6", "ArrowRight"}},
      {kKeypad7, {"Numpad7", "Home"}},
      {kKeypad8, {"Numpad8", "ArrowUp"}},
      {kKeypad9, {"Numpad9", "PageUp"}},
      {kEnter, {"Enter", "Enter"}},
      {kKeypadEnter, {"NumpadEnter", "Enter"}},
      {kEscape, {"Escape", "Escape"}},
      {kBackspace, {"Backspace", "Backspace"}},
      {kComma, {"Comma", ","}},
      {kSlash, {"Slash", "/"}},
      {kEquals, {"Equal", "="}},
      {kQ, {"KeyQ", "q"}},
      {kSpace, {"Space", " "}},
      {kDigit1, {"Digit1", "1"}},
      {kLeftShift, {"ShiftLeft", "Shift"}},
      {kC, {"KeyC", "c"}},
      {kE, {"KeyE", "e"}},
  };
  return keys.at(key);
}

WebKeyEvent EventOf(const KeyStroke& stroke) {
  const DomKey dom = DomKeyOf(stroke.key);
  WebKeyEvent event;
  event.code = dom.code;
  event.key = stroke.text != nullptr ? stroke.text : dom.name;
  event.ctrl = (stroke.modifiers & kCtrl) != 0;
  return event;
}

std::vector<std::string> Translate(const std::vector<WebKeyEvent>& events, bool keyWaiting) {
  std::vector<std::string> keys;
  for (const WebKeyEvent& event : events) {
    const WebKeyOutcome outcome = TranslateWebKey(event, keyWaiting);
    keys.insert(keys.end(), outcome.keys.begin(), outcome.keys.end());
  }
  return keys;
}

TEST(WebKeyTranslation, GivesTheSameGameKeysAsTheDesktop) {
  for (const KeyCase& c : KeyCases()) {
    std::vector<WebKeyEvent> events;
    for (const KeyStroke& stroke : c.strokes) events.push_back(EventOf(stroke));
    EXPECT_EQ(Translate(events, false), c.keys) << c.what;
  }
}

TEST(WebKeyTranslation, GameKeysKeepThePageStillAndShortcutsStayTheBrowsers) {
  struct Case {
    const char* what;
    WebKeyEvent event;
    bool consumed;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {"space would scroll", {.code = "Space", .key = " "}, true, {" "}},
      {"arrows would scroll", {.code = "ArrowDown", .key = "ArrowDown"}, true, {kDownKey}},
      {"slash would open find", {.code = "Slash", .key = "/"}, true, {"/"}},
      {"Backspace could go back", {.code = "Backspace", .key = "Backspace"}, true, {"\b"}},
      {"F12 opens the developer tools", {.code = "F12", .key = "F12"}, false, {}},
      {"keypad 5 belongs to the game, and doubles no key",
       {.code = "Numpad5", .key = "Clear"},
       true,
       {}},
      {"Ctrl+R reloads", {.code = "KeyR", .key = "r", .ctrl = true}, false, {}},
      {"Ctrl+T opens a tab", {.code = "KeyT", .key = "t", .ctrl = true}, false, {}},
      {"Ctrl+plus zooms", {.code = "Equal", .key = "+", .ctrl = true}, false, {}},
      {"Alt+Left goes back", {.code = "ArrowLeft", .key = "ArrowLeft", .alt = true}, false, {}},
      {"Meta+W closes the tab", {.code = "KeyW", .key = "w", .meta = true}, false, {}},
      {"F5 reloads", {.code = "F5", .key = "F5"}, false, {}},
      {"Tab moves the focus", {.code = "Tab", .key = "Tab"}, false, {}},
      // AltGr types characters on many layouts, and some systems report it as Ctrl+Alt.
      {"AltGr types its character",
       {.code = "KeyQ", .key = "@", .ctrl = true, .alt = true, .altGraph = true},
       true,
       {"@"}},
  };
  for (const Case& c : cases) {
    const WebKeyOutcome outcome = TranslateWebKey(c.event, false);
    EXPECT_EQ(outcome.consumed, c.consumed) << c.what;
    EXPECT_EQ(outcome.keys, c.keys) << c.what;
  }
}

TEST(WebKeyTranslation, FullscreenTogglesNeverReachTheGame) {
  struct Case {
    const char* what;
    WebKeyEvent event;
    bool toggles;
  };
  const std::vector<Case> cases = {
      {"F11", {.code = "F11", .key = "F11"}, true},
      {"Alt+Enter", {.code = "Enter", .key = "Enter", .alt = true}, true},
      {"Alt+keypad Enter", {.code = "NumpadEnter", .key = "Enter", .alt = true}, true},
      // Holding the toggle would flip the page back and forth with the repeats.
      {"F11 held", {.code = "F11", .key = "F11", .repeat = true}, false},
  };
  for (const Case& c : cases) {
    const WebKeyOutcome outcome = TranslateWebKey(c.event, false);
    EXPECT_TRUE(outcome.keys.empty()) << c.what;
    EXPECT_EQ(outcome.toggleFullscreen, c.toggles) << c.what;
    EXPECT_TRUE(outcome.consumed) << c.what;
  }
}

TEST(WebKeyTranslation, AutoRepeatWaitsForTheGame) {
  const std::vector<WebKeyEvent> repeats = {
      {.code = "KeyA", .key = "a", .repeat = true},
      {.code = "ArrowRight", .key = "ArrowRight", .repeat = true},
      {.code = "Numpad8", .key = "8", .repeat = true}};
  // Dropped while an earlier key still waits, yet still kept from scrolling the page...
  EXPECT_TRUE(Translate(repeats, true).empty());
  for (const WebKeyEvent& event : repeats) EXPECT_TRUE(TranslateWebKey(event, true).consumed);
  // ...and taken once the game has read everything.
  EXPECT_EQ(Translate(repeats, false), (std::vector<std::string>{"a", kRightKey, kUpKey}));
  // A fresh press is never dropped.
  EXPECT_EQ(Translate({{.code = "KeyB", .key = "b"}}, true), std::vector<std::string>{"b"});
}

}  // namespace
