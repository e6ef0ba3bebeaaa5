// The entry of the game that just ended, read from the records, and its place in the hall of fame.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "app/hall_of_fame.h"

// How the running game stands at the program's end, as an entry (no id yet). The game keeps no
// clock of turns, so turns counts the keys the game took.
HallEntry EntryOfEndedGame(bool today, bool loaded, int64_t keys, const std::string& when);

// Whether the program ends with a hero in the dungeon (not from the title, the menu or while the
// character is being made), so that the game belongs in the hall of fame.
bool HeroInTheDungeon();

// Adds the game just ended to the hall of fame, with its finished recording read from
// recordingFile and slimmed unless a saved game was loaded. Returns the entry's id, 0 when none
// was added.
uint64_t RememberEndedGame(const char* recordingFile, uint64_t seed, bool today,
                           std::ostream& errors);
