// The saved game: two files holding the bytes of the two records.
#pragma once

#include "core/records.h"

constexpr const char* kLevelFile = "mrklvl.dat";
constexpr const char* kCharacterFile = "mrkply.dat";

// Writes both files without ever destroying the previous save; reports the outcome.
void SaveGame();
// Writes both files; false when anything failed (the previous save is then untouched).
bool WriteSaveFiles();
// Replaces the running game with the saved one; false (and nothing changed) when the files are
// missing or do not hold a game this program could have written.
bool LoadGame();

// Whether a pair of records is one the game itself could have written.
bool SavedRecordsAreValid(const Level& savedLevel, const Character& savedHero);
