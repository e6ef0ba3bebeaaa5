// Driving the real command loop with keys, as a player would, until the keys run out.
#pragma once

#include <string>
#include <vector>

// The keys a scenario presses are the game's own key texts.
#include "presentation/movement_keys.h"

// Runs the command loop on the given keys. Returns true when the game ended before the keys
// ran out (death, victory, "Q"), false when it ended only because they ran out.
bool PlayKeys(const std::vector<std::string>& keys);

// True when a line of the message log is exactly the text.
bool LogHas(const std::string& text);

// How many sound effects of the file name ("splash.wav") were started.
int SoundsPlayed(const std::string& file);
