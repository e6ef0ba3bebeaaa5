// Saving through temporary files and renames that a crash cannot leave half done, the recovery
// that settles a save cut short, and loading into scratch records checked before use.
#include "saves/save_load.h"

#include <cstring>
#include <memory>

#include "dungeon/generator.h"
#include "platform/platform.h"
#include "presentation/messages.h"
#include "saves/save_checks.h"
#include "saves/save_files.h"
#include "saves/scratch_game.h"

namespace {

bool savedGameLoaded = false;

bool CharacterFileIsWhole(const char* path) {
  auto saved = std::make_unique<Character>();
  return ReadExactly(path, saved.get(), sizeof(Character)) && SavedCharacterIsValid(*saved);
}

// The character's new file left by a save that only lacks its last rename.
bool OnlyTheLastRenameIsMissing() {
  return FileExists(kCharacterTemporary) && !FileExists(kLevelTemporary) &&
         CharacterFileIsWhole(kCharacterTemporary);
}

bool ReadCheckedPair(const char* characterPath, Level& savedLevel, Character& savedHero) {
  return ReadExactly(kLevelFile, &savedLevel, sizeof(Level)) &&
         ReadExactly(characterPath, &savedHero, sizeof(Character)) &&
         SavedRecordsAreValid(savedLevel, savedHero);
}

// Gives up a save that has not replaced the level file yet. The character's file goes first:
// were the level's to go first, a cut in between would leave what looks like a save that only
// lacks its last rename.
void RemoveTemporaries() {
  saveFileCalls.removeFile(kCharacterTemporary);
  FlushFolder();
  saveFileCalls.removeFile(kLevelTemporary);
}

}  // namespace

// A save makes both new files whole on the disk (written, flushed, and the folder flushed), then
// renames the level file into place, flushes the folder, renames the character file into place
// and flushes the folder again. Each flush of the folder keeps a later step from reaching the
// disk before an earlier one, so whatever instant a crash picks, what is left tells how far the
// save went:
// - both new files there: nothing was replaced yet and the old pair stands whole, so the new
//   files (perhaps cut short) are removed;
// - only the character's new file, whole and valid: the level file is already the new one and
//   only the last rename is missing, so it is done now;
// - any other new file (a lone level file, a character file cut short) belongs to no game and is
//   removed.
void RecoverInterruptedSave() {
  if (OnlyTheLastRenameIsMissing()) {
    if (saveFileCalls.renameFile(kCharacterTemporary, kCharacterFile) == 0) FlushFolder();
    return;
  }
  const bool levelPending = FileExists(kLevelTemporary);
  const bool characterPending = FileExists(kCharacterTemporary);
  if (characterPending && levelPending) {
    RemoveTemporaries();
    return;
  }
  if (characterPending) saveFileCalls.removeFile(kCharacterTemporary);
  if (levelPending) saveFileCalls.removeFile(kLevelTemporary);
}

bool WriteSaveFiles() {
  // An earlier save that failed after its first rename is finished before this one starts, or
  // this one would take its half-replaced pair for the old game.
  RecoverInterruptedSave();
  if (FileExists(kCharacterTemporary)) return false;
  if (!WriteWholeFile(kLevelTemporary, &level, sizeof level) ||
      !WriteWholeFile(kCharacterTemporary, &hero, sizeof hero) || !FlushFolder() ||
      saveFileCalls.renameFile(kLevelTemporary, kLevelFile) != 0) {
    RemoveTemporaries();
    return false;
  }
  // The new level is in place: from here a failure leaves the character's new file for the
  // recovery to finish, since the old character file no longer matches the level beside it.
  return FlushFolder() && saveFileCalls.renameFile(kCharacterTemporary, kCharacterFile) == 0 &&
         FlushFolder();
}

// Both files are safely in the folder; "Game saved." waits until the machine says they last (a
// browser keeps them in its own storage, which can refuse).
void SaveGame() {
  const bool saved = WriteSaveFiles() && PlatformKeepSavedGame();
  ShowMessage(saved ? "Game saved." : "Could not save game.");
}

bool ReadSaveFiles() {
  // A character file still waiting under its new name means the pair in place is half of a save.
  if (FileExists(kCharacterTemporary)) return false;
  // Scratch copies: the running game is only touched once both files have passed the checks.
  ScratchGame saved;
  if (!ReadCheckedPair(kCharacterFile, *saved.level, *saved.hero)) return false;
  ResetLevel();
  std::memcpy(&level, saved.level.get(), sizeof(Level));
  std::memcpy(&hero, saved.hero.get(), sizeof(Character));
  savedGameLoaded = true;
  return true;
}

bool SavedGameWasLoaded() { return savedGameLoaded; }

bool LoadGame() {
  RecoverInterruptedSave();
  return ReadSaveFiles();
}

StoredSave ReadStoredSave(Level& savedLevel, Character& savedHero) {
  const char* characterPath = OnlyTheLastRenameIsMissing() ? kCharacterTemporary : kCharacterFile;
  if (!FileExists(kLevelFile) && !FileExists(characterPath)) return StoredSave::kNone;
  return ReadCheckedPair(characterPath, savedLevel, savedHero) ? StoredSave::kLoadable
                                                               : StoredSave::kRefused;
}
