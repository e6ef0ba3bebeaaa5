// The checks a saved pair of records must pass before the game will load it.
#pragma once

#include "core/records.h"

// Whether a pair of records is one the game itself could have written.
bool SavedRecordsAreValid(const Level& savedLevel, const Character& savedHero);
// The character half of those checks, for a character file found on its own.
bool SavedCharacterIsValid(const Character& savedHero);
