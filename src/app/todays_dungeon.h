// Today's dungeon: one seed for each UTC day, the same for every player on every platform.
#pragma once

#include <cstdint>
#include <string>

// Fixes the date for tests, written YYYY-MM-DD.
constexpr const char* kTodayVariable = "MURKHOLLOW_TODAY";

// The seed of the day written YYYY-MM-DD: the 64-bit FNV-1a hash of "Murkhollow YYYY-MM-DD".
uint64_t SeedOfDay(const std::string& date);

// Whether text is a real calendar date written YYYY-MM-DD.
bool IsDate(const std::string& text);

// Today's UTC date as YYYY-MM-DD, or the one kTodayVariable names; false with a one-line reason
// when that variable holds no date.
bool Today(std::string& date, std::string& error);

// The UTC time now, written YYYY-MM-DDTHH:MM:SSZ.
std::string TimeNow();
