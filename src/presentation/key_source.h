// Where the keyboard services take their keys from: the platform's keyboard or a stand-in.
#pragma once

#include <string>

// The four keyboard calls of the platform seam, as the keyboard services make them. A stand-in
// either passes them on and notes what the game was given (the recorder), or answers them
// itself (a recorded game played back).
struct KeySource {
  bool (*waitForKey)(int timeoutMs);
  bool (*takeKey)(std::string& key);
  bool (*quitRequested)();
  void (*pause)(int ms);
};

// The platform's own keyboard, for stand-ins that pass the calls on.
extern const KeySource kPlatformKeys;

// nullptr gives the keyboard back to the platform.
void SetKeySource(const KeySource* source);
