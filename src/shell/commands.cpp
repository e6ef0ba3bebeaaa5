// The shell's own commands: the stairs, the toggles, the character page, loading, the cheats.
#include "shell/commands.h"

#include "audio/sound.h"
#include "core/modes.h"
#include "core/records.h"
#include "dungeon/stocking.h"
#include "monsters/monster_slots.h"
#include "presentation/colours.h"
#include "presentation/messages.h"
#include "presentation/screen.h"
#include "saves/save_load.h"
#include "shell/end_screens.h"
#include "shell/level_change.h"
#include "views/character_sheet.h"
#include "views/tile_view.h"

namespace {

// Leaving a depth by any way makes that depth harder next time.
void LeaveDepth(int newDepth) {
  // timesLeft counts from zero while depths start at 1, so leaving depth 3 bumps timesLeft[2].
  // This must happen before depth changes, or the new depth would be counted instead.
  ++level.timesLeft[level.depth - 1];
  level.depth = newDepth;
  // NewLevel builds the level for whatever depth is stored, so depth has to be set first.
  NewLevel();
}

bool OnCell(int x, int y) { return hero.x == x && hero.y == y; }

// What each cheat key says and does, by Cheat; the view is redrawn after each.
struct CheatEffect {
  const char* message;
  void (*apply)();
};

// UseCheat indexes this array by the Cheat value, so the entries must stay in the enum's order:
// kKillMonsters, kFullHealth, kRestock, kStrength.
constexpr CheatEffect kCheatEffects[] = {
    {"Monsters killed.", KillAllMonsters},
    {"Full health.", [] { hero.hp = hero.maxHp; }},
    {"Restocking dungeon.", PlaceFloorItems},
    {"Increasing strength.",
     [] {
       hero.strength += 10;
       // Max health is recomputed from endurance plus the raised strength. For example, endurance
       // 12 with strength going from 20 to 30 gives maxHp 42. Current hp is left unchanged.
       hero.maxHp = hero.endurance + hero.strength;
     }},
};

}  // namespace

void ClimbStairs() {
  if (!OnCell(level.upStairsX, level.upStairsY)) return;
  // Every climb on the up stairs calls CheckVictory, at any depth. If it returns, the way was
  // barred: depth 1 stays where it is, and deeper levels go up one.
  CheckVictory();
  if (level.depth > 1) LeaveDepth(level.depth - 1);
}

void DescendStairs() {
  // Nothing happens when the hero is off the down stairs, or when already at kDepths.
  if (!OnCell(level.downStairsX, level.downStairsY) || level.depth >= kDepths) return;
  LeaveDepth(level.depth + 1);
}

void ToggleDodging() {
  // Flips 1 to 0. Any other stored value, including 0, becomes 1.
  hero.dodging = hero.dodging == 1 ? 0 : 1;
  DrawView();
}

void ToggleHealthBars() {
  level.healthBars = level.healthBars == 1 ? 0 : 1;
  DrawView();
}

void ToggleSound() {
  SetSoundOn(!SoundOn());
  ShowMessage(SoundOn() ? "Sound on." : "Sound off.");
}

void ShowCharacterPage() {
  SetColour(kWhite, kBlack);
  ClearScreen();
  PrintCentered(2, "Character Stats");
  ShowCharacterSheet();
  SetColour(kWhite, kBlack);
  PrintCentered(55, "Press any key to continue.");
  WaitKey();
  FlushKeys();
  ClearScreen();
  Redraw();
}

void LoadDuringPlay() {
  // On success the loaded level and hero replace what is shown, so the view is rebuilt.
  if (LoadGame()) {
    Redraw();
  } else {
    ShowMessage("Could not load save game.");
  }
}

void ChangeLevelByCheat(int step) {
  // A step past depth 1 or past kDepths does nothing and shows no message.
  if (!CheatMode()) return;
  if (step > 0 && level.depth < kDepths) {
    ShowMessage("Next level.");
    LeaveDepth(level.depth + 1);
  } else if (step < 0 && level.depth > 1) {
    ShowMessage("Previous level.");
    LeaveDepth(level.depth - 1);
  }
}

void UseCheat(Cheat cheat) {
  if (!CheatMode()) return;
  // The enum value is the array index. For example, Cheat::kRestock is 2 and picks "Restocking
  // dungeon.".
  const CheatEffect& effect = kCheatEffects[static_cast<size_t>(cheat)];
  ShowMessage(effect.message);
  effect.apply();
  Redraw();
}
