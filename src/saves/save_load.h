// The saved game: two files holding the bytes of the two records.
#pragma once

#include "core/records.h"
#include "saves/save_checks.h"

constexpr const char* kLevelFile = "mrklvl.dat";
constexpr const char* kCharacterFile = "mrkply.dat";
// The names each file is written under before it is renamed into place.
constexpr const char* kLevelTemporary = "mrklvl.dat.new";
constexpr const char* kCharacterTemporary = "mrkply.dat.new";

// Writes both files without ever destroying the previous save; reports the outcome.
void SaveGame();
// Writes both files; false when anything failed. A crash or failure at any point leaves files
// that load, after RecoverInterruptedSave, as either the previous save or this one.
bool WriteSaveFiles();
// Settles the files of a save that a crash or an error cut short: finishes it when only its last
// rename is missing, otherwise removes its temporary files. The game does this at start-up and
// before each load; it writes to the folder, so a run that must write nothing skips it.
void RecoverInterruptedSave();
// Replaces the running game with the saved one after settling an interrupted save; false (and
// nothing changed) when the files are missing or do not hold a game this program could have
// written.
bool LoadGame();
// LoadGame without the recovery: reads the pair as it lies, refusing one that is half a save.
bool ReadSaveFiles();
// Whether a saved game has been loaded into the running one since the program started: only then
// does a replay of this game need the pair its recording began with.
bool SavedGameWasLoaded();

enum class StoredSave { kNone, kRefused, kLoadable };
// Reads into scratch records the pair that LoadGame would load (after the recovery it would make)
// without writing to the folder or touching the running game. kNone when no save file is there,
// kRefused when what is there would not load.
StoredSave ReadStoredSave(Level& savedLevel, Character& savedHero);
