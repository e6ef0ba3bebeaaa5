// Driving the real command loop with scripted keys.
#include "support/scenario.h"

#include "audio/sound.h"
#include "core/program_end.h"
#include "platform/headless/headless.h"
#include "presentation/messages.h"
#include "shell/command_loop.h"

bool PlayKeys(const std::vector<std::string>& keys) {
  HeadlessClearKeys();
  HeadlessResetQuit();
  HeadlessPushKeys(keys);
  try {
    CommandLoop();
  } catch (const ProgramEnded&) {
  }
  const bool endedEarly = HeadlessKeysLeft() > 0;
  HeadlessClearKeys();
  HeadlessResetQuit();
  return endedEarly;
}

bool LogHas(const std::string& text) {
  for (int n = 0; n < kMessageLines; ++n) {
    if (MessageLine(n) == text) return true;
  }
  return false;
}

int SoundsPlayed(const std::string& file) {
  // Each effect is loaded once; its plays are the "sample play" lines of its sample handle.
  int count = 0;
  std::string handle;
  for (const std::string& line : HeadlessSoundLog()) {
    if (line.rfind("sample load ", 0) == 0 && line.find(file) != std::string::npos) {
      handle = line.substr(line.rfind(' ') + 1);
    }
    if (!handle.empty() && line.rfind("sample play " + handle + " ", 0) == 0) ++count;
  }
  return count;
}
