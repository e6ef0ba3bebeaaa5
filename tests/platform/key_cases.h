// The key presses every backend must turn into the same game keys, shared by their tests.
#pragma once

#include <string>
#include <vector>

// Physical keys, named after the key caps; each backend's test knows how its platform reports
// them.
enum class PhysicalKey {
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kPageUp,
  kEnd,
  kPageDown,
  kF12,
  kKeypad1,
  kKeypad2,
  kKeypad3,
  kKeypad4,
  kKeypad5,
  kKeypad6,
  kKeypad7,
  kKeypad8,
  kKeypad9,
  kEnter,
  kKeypadEnter,
  kEscape,
  kBackspace,
  kComma,
  kSlash,
  kEquals,
  kQ,
  kSpace,
  kDigit1,
  kLeftShift,
  kC,
  kE,
};

// Bit flags that are OR-ed together into KeyStroke::modifiers; kNumLock stands for the NumLock
// state rather than a pressed key.
enum KeyModifier { kNoModifier = 0, kShift = 1, kCtrl = 2, kNumLock = 4 };

// One key pressed and released: the text it types on the player's layout (nullptr for none).
struct KeyStroke {
  PhysicalKey key;
  const char* text = nullptr;
  int modifiers = kNoModifier;
};

// The strokes are pressed in order, and keys lists the game keys expected from them, one string
// each; an empty list means the strokes yield no key at all.
struct KeyCase {
  const char* what;
  std::vector<KeyStroke> strokes;
  std::vector<std::string> keys;
};

// Each movement key is a two-byte string, a 0xff lead byte followed by a code byte, so it cannot
// be mistaken for a typed character.
inline const std::string kUpKey = "\xffH", kDownKey = "\xffP", kLeftKey = "\xffK",
                         kRightKey = "\xffM", kHomeKey = "\xffG", kPageUpKey = "\xffI",
                         kEndKey = "\xffO", kPageDownKey = "\xffQ";

// The table is built once, on the first call, and every backend test reads the same copy by
// reference.
inline const std::vector<KeyCase>& KeyCases() {
  using enum PhysicalKey;
  // The keypad moves the character whether or not NumLock makes it type a digit, and keypad 5
  // gives nothing. A main-row digit right after a keypad digit must still come through as text.
  // Both Enter keys give the same carriage return.
  static const std::vector<KeyCase> cases = {
      {"arrows", {{kUp}, {kDown}, {kLeft}, {kRight}}, {kUpKey, kDownKey, kLeftKey, kRightKey}},
      {"home, page up, end, page down",
       {{kHome}, {kPageUp}, {kEnd}, {kPageDown}},
       {kHomeKey, kPageUpKey, kEndKey, kPageDownKey}},
      {"keypad without NumLock",
       {{kKeypad7},
        {kKeypad8},
        {kKeypad9},
        {kKeypad4},
        {kKeypad6},
        {kKeypad1},
        {kKeypad2},
        {kKeypad3}},
       {kHomeKey, kUpKey, kPageUpKey, kLeftKey, kRightKey, kEndKey, kDownKey, kPageDownKey}},
      {"keypad with NumLock types no digit",
       {{kKeypad7, "7", kNumLock},
        {kKeypad8, "8", kNumLock},
        {kKeypad9, "9", kNumLock},
        {kKeypad4, "4", kNumLock},
        {kKeypad6, "6", kNumLock},
        {kKeypad1, "1", kNumLock},
        {kKeypad2, "2", kNumLock},
        {kKeypad3, "3", kNumLock}},
       {kHomeKey, kUpKey, kPageUpKey, kLeftKey, kRightKey, kEndKey, kDownKey, kPageDownKey}},
      {"keypad 5 doubles no key", {{kKeypad5, "5", kNumLock}}, {}},
      {"a digit of the main row right after a keypad digit",
       {{kKeypad1}, {kDigit1, "1"}},
       {kEndKey, "1"}},
      {"printable characters as typed",
       {{kComma, "<", kShift}, {kSlash, "?"}, {kEquals, "+"}, {kQ, "Q"}, {kSpace, " "}},
       {"<", "?", "+", "Q", " "}},
      {"a press without text types nothing", {{kLeftShift}, {kC, nullptr, kCtrl}}, {}},
      {"text the game cannot show is ignored", {{kE, "\xc3\xa9"}}, {}},
      {"Enter, keypad Enter, Esc, Backspace",
       {{kEnter}, {kKeypadEnter}, {kEscape}, {kBackspace}},
       {"\r", "\r", "\x1b", "\b"}},
  };
  return cases;
}
