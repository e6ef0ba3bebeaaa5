// Driving the real command loop with keys, as a player would, until the keys run out.
#pragma once

#include <string>
#include <vector>

// Runs the command loop on the given keys. Returns true when the game ended before the keys
// ran out (death, victory, "Q"), false when it ended only because they ran out.
bool PlayKeys(const std::vector<std::string>& keys);

// True when a line of the message log is exactly the text.
bool LogHas(const std::string& text);

// How many sound effects of the file name ("splash.wav") were started.
int SoundsPlayed(const std::string& file);

// The extended keys.
inline const std::string kUp = "\xffH";
inline const std::string kDown = "\xffP";
inline const std::string kLeft = "\xffK";
inline const std::string kRight = "\xffM";
inline const std::string kHome = "\xffG";
inline const std::string kPageUp = "\xffI";
inline const std::string kEnd = "\xffO";
inline const std::string kPageDown = "\xffQ";
inline const std::string kEnter = "\r";
inline const std::string kEscape = "\x1b";
