// Prints what a recorded game needs to be played again by hand in the real window: its seed on
// the first line, then each key it took as an xdotool key name, one a line.
// Usage: recorded_keys <recording>
#include <cstdio>
#include <string>

#include "recording_argument.h"
#include "recording_format/recording_format.h"

namespace {

struct KeyName {
  const char* key;
  const char* name;
};

// The keys that are not a letter or a digit, as the game reads them and as xdotool names them.
constexpr KeyName kKeyNames[] = {
    {"\r", "Return"},    {"\x1b", "Escape"}, {"\b", "BackSpace"}, {" ", "space"},
    {"<", "less"},       {">", "greater"},   {"?", "question"},   {"+", "plus"},
    {"-", "minus"},      {".", "period"},    {",", "comma"},      {"=", "equal"},
    {"_", "underscore"}, {"!", "exclam"},    {"/", "slash"},      {"*", "asterisk"},
    {";", "semicolon"},  {":", "colon"},     {"\xffH", "Up"},     {"\xffP", "Down"},
    {"\xffK", "Left"},   {"\xffM", "Right"}, {"\xffG", "Home"},   {"\xffI", "Prior"},
    {"\xffO", "End"},    {"\xffQ", "Next"},  {"\xffX", "F12"},
};

std::string NameOf(const std::string& key) {
  for (const KeyName& each : kKeyNames) {
    if (key == each.key) return each.name;
  }
  const bool plain =
      key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z') ||
                          (key[0] >= '0' && key[0] <= '9'));
  return plain ? key : "";
}

}  // namespace

int main(int argc, char** argv) {
  Recording recording;
  if (!ReadRecordingArgument(argc, argv, 1, "recorded_keys <recording>", recording)) return 2;
  std::printf("%llu\n", static_cast<unsigned long long>(recording.seed));
  for (const RecordedEvent& event : recording.events) {
    if (event.kind != RecordedEvent::kKey) continue;
    const std::string name = NameOf(event.key);
    // A key no keyboard gives (the recording tools feed the game any code) is left out: the game
    // answers it with nothing.
    if (!name.empty()) std::printf("%s\n", name.c_str());
  }
  return 0;
}
