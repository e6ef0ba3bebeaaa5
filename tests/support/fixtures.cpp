// Shared test set-up for every suite.
#include "support/fixtures.h"

#include <cstring>

#include "audio/sound.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/records.h"
#include "platform/headless/headless.h"
#include "presentation/messages.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"
#include "shell/start_up.h"

namespace {
[[noreturn]] void ThrowEnd(int status) { throw ProgramEnded{status}; }
}  // namespace

void StartTestAfresh() {
  InstallUpwardHooks();
  ResetGameState();
  SeedRandom(12345);
  ClearScriptedReals();
  HeadlessClearKeys();
  HeadlessResetQuit();
  HeadlessSetQuitWhenKeysRunOut(true);
  HeadlessSetSoundWorks(true);
  HeadlessSetSavesLast(true);
  SoundInit();
  HeadlessSoundLog().clear();
  ResetScreen();
  // The sheets come from the build's gfx/ folder; a scenario's shut-down frees them.
  if (SheetImage(TileSheet::kMap).pixels.empty()) LoadTileSheets();
}

void ThrowOnProgramEnd() { SetProgramEndHook(ThrowEnd); }
