// The command loop and its key table: each key names one command, the first match runs.
#include "shell/command_loop.h"

#include "actions/doors.h"
#include "actions/missiles.h"
#include "actions/movement.h"
#include "actions/search.h"
#include "audio/sound.h"
#include "core/geometry.h"
#include "core/hooks.h"
#include "core/records.h"
#include "items/pack.h"
#include "presentation/movement_keys.h"
#include "presentation/screen.h"
#include "saves/save_load.h"
#include "shell/commands.h"
#include "shell/end_screens.h"
#include "shell/level_change.h"
#include "views/character_improvement.h"
#include "views/full_map.h"
#include "views/inventory_screen.h"

namespace {

// The movement keys step (or attack) one cell in the direction they name.
void WalkByKey(const std::string& key) {
  // The key is turned into a direction, and that into the cell next to the hero's current x and y.
  // Only the target cell goes to MoveCharacter, which decides what happens there.
  const CellPos target = StepInDirection(DirectionOfKey(key), hero.x, hero.y);
  MoveCharacter(target.x, target.y);
}

// HelpScreen clears the screen and waits for a key, so the play view has to be rebuilt afterwards.
// Redraw also recomputes the visible cells before drawing.
void Help() {
  HelpScreen();
  Redraw();
}

// The key is passed on because "o" and "b" share this handler, and DoorCommand needs it to tell
// them apart.
void DoorThenRedraw(const std::string& key) {
  DoorCommand(key);
  Redraw();
}

// Each of these wrappers runs an action that can change the map, the pack or the screen, then
// redraws so the view is not left stale.
void PickUpThenRedraw() {
  PickUpItem();
  Redraw();
}

void InventoryThenRedraw() {
  InventoryScreen();
  Redraw();
}

void SearchThenRedraw() {
  Search();
  Redraw();
}

void ImproveThenRedraw() {
  ImproveCharacter();
  Redraw();
}

// One row of the key table: the exact key string and the function to run. Every handler receives
// the key, and the captureless lambdas in the table turn the no-argument commands into this
// pointer shape.
struct Command {
  const char* key;
  void (*run)(const std::string& key);
};

// In the order the keys are compared; letters are case-sensitive.
const Command kCommands[] = {
    {"\xffH", WalkByKey},
    {"\xffP", WalkByKey},
    {"\xffM", WalkByKey},
    {"\xffK", WalkByKey},
    {"\xffG", WalkByKey},
    {"\xffI", WalkByKey},
    {"\xffO", WalkByKey},
    {"\xffQ", WalkByKey},
    {"<", [](const std::string&) { ClimbStairs(); }},
    {">", [](const std::string&) { DescendStairs(); }},
    {"?", [](const std::string&) { Help(); }},
    {"c", [](const std::string&) { ScanMonsters(); }},
    {"d", [](const std::string&) { ToggleDodging(); }},
    {"o", DoorThenRedraw},
    {"b", DoorThenRedraw},
    {"g", [](const std::string&) { PickUpThenRedraw(); }},
    {"i", [](const std::string&) { InventoryThenRedraw(); }},
    {"p", [](const std::string&) { ShowCharacterPage(); }},
    {"s", [](const std::string&) { SearchThenRedraw(); }},
    {"t", [](const std::string&) { FireCommand(); }},
    {"v", [](const std::string&) { ImproveThenRedraw(); }},
    {"x", [](const std::string&) { ShowFullMap(); }},
    {"z", [](const std::string&) { ZapWand(); }},
    {"D", [](const std::string&) { DisarmTrap(); }},
    {"H", [](const std::string&) { ToggleHealthBars(); }},
    {"S", [](const std::string&) { ToggleSound(); }},
    {"R", [](const std::string&) { LoadDuringPlay(); }},
    {"W", [](const std::string&) { SaveGame(); }},
    {"+", [](const std::string&) { ChangeMusicVolume(2); }},
    {"-", [](const std::string&) { ChangeMusicVolume(-2); }},
    {"1", [](const std::string&) { ChangeLevelByCheat(1); }},
    {"2", [](const std::string&) { ChangeLevelByCheat(-1); }},
    {"3", [](const std::string&) { UseCheat(Cheat::kKillMonsters); }},
    {"4", [](const std::string&) { UseCheat(Cheat::kFullHealth); }},
    {"5", [](const std::string&) { UseCheat(Cheat::kRestock); }},
    {"6", [](const std::string&) { UseCheat(Cheat::kStrength); }},
};

// Milliseconds slept after every command, before the end-of-game check.
constexpr int kLoopPauseMs = 10;

// "Q" and "\xffX" are not in kCommands, so RunCommand does nothing for them. They are recognised
// only here, after the pause.
bool EndsTheGame(const std::string& key) { return key == "Q" || key == "\xffX"; }

}  // namespace

// Linear search with exact string comparison, so "C" does not match "c", and a two-byte key such
// as "\xffH" must match both bytes. The first match wins, and an unlisted key runs nothing.
void RunCommand(const std::string& key) {
  for (const Command& command : kCommands) {
    if (key == command.key) {
      command.run(key);
      return;
    }
  }
}

// The loop has no break or return of its own. The only way out is a called function that does not
// come back, such as QuitGame.
void CommandLoop() {
  for (;;) {
    // Waiting on input events instead of polling keeps an idle game off the processor.
    WaitKey();
    // Keys are strings because the table mixes single characters with two-byte keys that begin
    // with "\xff".
    const std::string key = ReadKey();
    RunCommand(key);
    Pause(kLoopPauseMs);
    if (EndsTheGame(key)) QuitGame();
  }
}
