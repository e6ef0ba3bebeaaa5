// The eight movement keys (arrows, Home, PgUp, End, PgDn) and the directions they name.
#pragma once

#include <string>

inline const std::string kKeyUp = "\xffH";
inline const std::string kKeyDown = "\xffP";
inline const std::string kKeyLeft = "\xffK";
inline const std::string kKeyRight = "\xffM";
inline const std::string kKeyHome = "\xffG";
inline const std::string kKeyPageUp = "\xffI";
inline const std::string kKeyEnd = "\xffO";
inline const std::string kKeyPageDown = "\xffQ";
inline const std::string kKeyEnter = "\r";
inline const std::string kKeyEscape = "\x1b";

// The direction code 1..8 a movement key names, or 0 for any other key.
int DirectionOfKey(const std::string& key);
