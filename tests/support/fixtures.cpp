// Shared test set-up for every suite.
#include "support/fixtures.h"

#include <cstring>

#include "audio/sound.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/records.h"
#include "platform/headless.h"
#include "presentation/messages.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"

namespace {
[[noreturn]] void ThrowEnd(int status) { throw ProgramEnded{status}; }
}  // namespace

void ResetGameState() {
  std::memset(&level, 0, sizeof level);
  std::memset(&hero, 0, sizeof hero);
  SeedRandom(12345);
  ClearScriptedReals();
  HeadlessClearKeys();
  HeadlessResetQuit();
  HeadlessSetQuitWhenKeysRunOut(true);
  HeadlessSetSoundWorks(true);
  SoundInit();
  HeadlessSoundLog().clear();
  cheatMode = 0;
  eggMode = 0;
  ClearMessageLog();
  ResetScreen();
  // The sheets come from the build's gfx/ folder; a scenario's shut-down frees them.
  if (mapSheet.pixels.empty()) LoadTileSheets();
}

void ThrowOnProgramEnd() { SetProgramEndHook(ThrowEnd); }
