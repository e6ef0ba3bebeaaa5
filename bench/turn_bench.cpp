// Benchmarks of one whole turn (a step, the redraw, fifteen monsters acting) and a level change.
#include <benchmark/benchmark.h>

#include <cstring>

#include "actions/movement.h"
#include "audio/sound.h"
#include "character/roll.h"
#include "core/geometry.h"
#include "core/program_end.h"
#include "core/random.h"
#include "core/records.h"
#include "dungeon/generator.h"
#include "platform/headless/headless.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"
#include "shell/level_change.h"
#include "shell/start_up.h"

namespace {

[[noreturn]] void ThrowEnd(int status) { throw ProgramEnded{status}; }

int OccupiedSlots() {
  int occupied = 0;
  for (const Monster& monster : level.monsters) occupied += monster.kind > 0;
  return occupied;
}

// A fresh depth-10 level with its fifteen monsters and no traps, so every step is a plain turn.
void FreshLevel() {
  GenerateLevel();
  for (auto& trap : level.traps) std::memset(trap, 0, sizeof trap);
}

// The first direction from the character onto floor: the step goes there and back again.
int OpenDirection() {
  for (int direction = kNorth; direction <= kSouthEast; ++direction) {
    const CellPos next = StepInDirection(direction, hero.x, hero.y);
    if (level.tiles[Cell(next.x, next.y)] == kFloor) return direction;
  }
  return kNorth;
}

constexpr int kOpposite[] = {0,          kSouth,     kWest,      kNorth,    kEast,
                             kSouthEast, kSouthWest, kNorthEast, kNorthWest};

// Zeroed records, the screen with its sheets, sound, and a rolled character on depth 10.
void StartGame() {
  SetProgramEndHook(ThrowEnd);
  InstallUpwardHooks();
  std::memset(&level, 0, sizeof level);
  std::memset(&hero, 0, sizeof hero);
  SeedRandom(424242);
  ResetScreen();
  LoadTileSheets();
  HeadlessSetQuitWhenKeysRunOut(false);
  SoundInit();
  RollCharacter();
  level.depth = 10;
  level.healthBars = 1;
}

void BM_WalkingTurnWithFifteenMonsters(benchmark::State& state) {
  StartGame();
  FreshLevel();
  int direction = OpenDirection();
  long refreshed = 0;
  for (auto _ : state) {
    // The character must survive every turn; dying would end the program.
    hero.maxHp = 1000000;
    hero.hp = hero.maxHp;
    const CellPos target = StepInDirection(direction, hero.x, hero.y);
    try {
      MoveCharacter(target.x, target.y);
    } catch (const ProgramEnded&) {
      state.SkipWithError("the program ended during a turn");
      break;
    }
    direction = kOpposite[direction];
    if (OccupiedSlots() < kMonsterSlots) {
      state.PauseTiming();
      FreshLevel();
      direction = OpenDirection();
      ++refreshed;
      state.ResumeTiming();
    }
    HeadlessSoundLog().clear();
  }
  state.counters["new_levels"] = static_cast<double>(refreshed);
}
BENCHMARK(BM_WalkingTurnWithFifteenMonsters)->Unit(benchmark::kMillisecond);

// A whole change of level as the stairs make it: generation, stocking, the redraw and the music,
// cycling through every depth.
void BM_NewLevel(benchmark::State& state) {
  StartGame();
  int depth = 0;
  for (auto _ : state) {
    level.depth = depth % kDepths + 1;
    ++depth;
    NewLevel();
    HeadlessSoundLog().clear();
  }
}
BENCHMARK(BM_NewLevel)->Unit(benchmark::kMillisecond);

}  // namespace
