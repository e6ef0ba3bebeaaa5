// Start-up in its fixed order, the main menu's three ways on, and the load-failure page.
#include "shell/start_up.h"

#include <cstring>

#include "audio/sound.h"
#include "core/hooks.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/records.h"
#include "presentation/colours.h"
#include "presentation/messages.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"
#include "saves/save_load.h"
#include "shell/command_loop.h"
#include "shell/end_screens.h"
#include "shell/level_change.h"
#include "shell/main_menu.h"
#include "shell/shutdown.h"
#include "views/character_generation.h"
#include "views/missile_flight.h"
#include "views/tile_view.h"

namespace {

// A new game turns the health bars on, makes the character, then starts at depth 1 and hands over
// to the command loop.
void StartNewGame() {
  level.healthBars = 1;
  GenerateCharacter();
  level.depth = 1;
  NewLevel();
  CommandLoop();
}

// The loaded records are drawn at once, and PlayMusic is given an empty name before play resumes
// in the command loop.
void ContinueSavedGame() {
  Redraw();
  PlayMusic("");
  CommandLoop();
}

void ShowLoadFailure() {
  SetColour(kWhite, kBlack);
  ClearScreen();
  PrintText("Could not load game. Press any key.", true);
  WaitKey();
  FlushKeys();
}

}  // namespace

void RunMainMenuOnce() {
  switch (MainMenu()) {
    case kQuitGame:
      QuitGame();
    case kLoadGame:
      // A failed LoadGame leaves the running game as it was, so the failure page is shown and the
      // caller's loop brings the menu back.
      if (LoadGame()) ContinueSavedGame();
      ShowLoadFailure();
      return;
    case kNewGame:
      StartNewGame();
  }
}

// Both records are zeroed byte for byte, then every other owner of game state resets its own part.
void ResetGameState() {
  std::memset(&level, 0, sizeof level);
  std::memset(&hero, 0, sizeof hero);
  ResetModes();
  ClearMessageLog();
  ResetSound();
}

void InstallUpwardHooks() {
  SetUpwardHooks({DrawView, Redraw, DrawMissileFlight, ShowDeathScreen, ShutDown});
}

// Hooks go in first and the seed second, so nothing later can reach an upward call or a random
// number before them; without a window the function returns before OpenWindow and SoundInit.
void StartProgram(uint64_t seed, bool window) {
  InstallUpwardHooks();
  SeedRandom(seed);
  if (!window) {
    ResetScreen();
    return;
  }
  OpenWindow();
  SoundInit();
}

// The tile sheets are loaded after the title and before the first menu, and the menu loop never
// ends, as the [[noreturn]] declaration requires.
void RunFromTitle() {
  TitleScreen();
  LoadTileSheets();
  for (;;) RunMainMenuOnce();
}
