// Building the level of the current depth, the stairs, and refreshing the play screen.
#include "shell/level_change.h"

#include "audio/sound.h"
#include "core/dice.h"
#include "core/records.h"
#include "core/sight.h"
#include "dungeon/generator.h"
#include "presentation/screen.h"
#include "views/tile_view.h"

void NewLevel() {
  ClearScreen();
  GenerateLevel();
  level.tileStyle = PercentChance(49) ? 1 : 0;
  Redraw();
  PlayMusic("");
}

void Redraw() {
  UpdateVisibility();
  DrawView();
}
