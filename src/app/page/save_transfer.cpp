// What the page's file buttons call in the browser build: the stored save packed into one .mrksave
// file, and a chosen file checked, described and made the saved game.
// Each is a plain call on bytes and files that never waits, so the page may make it while the
// game sits waiting for a key.
#include "saves/save_transfer.h"

#include <emscripten.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/records.h"
#include "saves/save_load.h"
#include "saves/scratch_game.h"

namespace {

// The bytes of the file the page hands over or takes away, and the last sentence handed back:
// the page copies each out before its next call.
std::vector<uint8_t> fileBytes;
std::string answer;

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

// The game's writer saves the running game's records, so the incoming ones stand in for them
// while it writes; the game in play gets its own back untouched.
bool WriteAsTheSavedGame(const ScratchGame& incoming) {
  ScratchGame playing;
  std::memcpy(playing.level.get(), &level, sizeof(Level));
  std::memcpy(playing.hero.get(), &hero, sizeof(Character));
  std::memcpy(&level, incoming.level.get(), sizeof(Level));
  std::memcpy(&hero, incoming.hero.get(), sizeof(Character));
  const bool written = WriteSaveFiles();
  std::memcpy(&level, playing.level.get(), sizeof(Level));
  std::memcpy(&hero, playing.hero.get(), sizeof(Character));
  return written;
}

}  // namespace

extern "C" {

// Room for size bytes, which the page fills with a file before checking or importing it.
EMSCRIPTEN_KEEPALIVE uint8_t* BrowserFileRoom(int size) {
  fileBytes.assign(static_cast<size_t>(size < 0 ? 0 : size), 0);
  return fileBytes.data();
}

EMSCRIPTEN_KEEPALIVE const uint8_t* BrowserFileBytes() { return fileBytes.data(); }

EMSCRIPTEN_KEEPALIVE int BrowserFileSize() { return static_cast<int>(fileBytes.size()); }

// Packs the stored save into the file bytes: 1 when packed, 0 when there is no saved game, -1 when
// the stored one would not load.
EMSCRIPTEN_KEEPALIVE int BrowserPackSavedGame() {
  ScratchGame saved;
  fileBytes.clear();
  switch (ReadStoredSave(*saved.level, *saved.hero)) {
    case StoredSave::kNone:
      return 0;
    case StoredSave::kRefused:
      return -1;
    case StoredSave::kLoadable:
      break;
  }
  fileBytes = SaveTransferBytes(*saved.level, *saved.hero);
  return 1;
}

// The sentence that refuses the file bytes, or "" when they hold a saved game this game loads.
EMSCRIPTEN_KEEPALIVE const char* BrowserRefusalOfFile() {
  ScratchGame incoming;
  return Answer(ReadSaveTransfer(fileBytes, *incoming.level, *incoming.hero));
}

// The saved game in the file bytes by its hero and depth; "" when they hold none.
EMSCRIPTEN_KEEPALIVE const char* BrowserDescribeFile() {
  ScratchGame incoming;
  if (!ReadSaveTransfer(fileBytes, *incoming.level, *incoming.hero).empty()) return Answer("");
  return Answer(DescribeSavedGame(*incoming.level, *incoming.hero));
}

// The saved game the folder holds now, as the question before replacing it names it; "" when
// there is none.
EMSCRIPTEN_KEEPALIVE const char* BrowserDescribeSavedGame() {
  ScratchGame stored;
  switch (ReadStoredSave(*stored.level, *stored.hero)) {
    case StoredSave::kNone:
      return Answer("");
    case StoredSave::kRefused:
      return Answer("one the game cannot load");
    case StoredSave::kLoadable:
      break;
  }
  return Answer(DescribeSavedGame(*stored.level, *stored.hero));
}

// Makes the saved game in the file bytes the saved pair through the game's own crash-safe writer;
// false when the bytes are refused or the writing failed. The page then stores the pair as it
// stores a save the game made.
EMSCRIPTEN_KEEPALIVE int BrowserImportFile() {
  ScratchGame incoming;
  if (!ReadSaveTransfer(fileBytes, *incoming.level, *incoming.hero).empty()) return 0;
  return WriteAsTheSavedGame(incoming) ? 1 : 0;
}

}  // extern "C"
