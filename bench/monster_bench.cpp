// Benchmark of the monsters' turn: fifteen monsters that all see the character on an open cave.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "audio/sound.h"
#include "core/program_end.h"
#include "core/random.h"
#include "core/records.h"
#include "monsters/generation.h"
#include "monsters/monster_slots.h"
#include "monsters/monster_turn.h"
#include "platform/headless/headless.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"
#include "shell/start_up.h"

namespace {

[[noreturn]] void ThrowEnd(int status) { throw ProgramEnded{status}; }

// One wide cave: floor inside the rock ring, lit, the character in the middle.
void OpenCaveWithFifteenAwareMonsters() {
  SetProgramEndHook(ThrowEnd);
  InstallUpwardHooks();
  std::memset(&level, 0, sizeof level);
  std::memset(&hero, 0, sizeof hero);
  SeedRandom(1515);
  ResetScreen();
  LoadTileSheets();
  HeadlessSetQuitWhenKeysRunOut(false);
  SoundInit();
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) {
      const bool ring = x == 0 || y == 0 || x == 79 || y == 79;
      level.tiles[Cell(x, y)] = ring ? kRock : kFloor;
    }
  }
  level.depth = 10;
  level.layout = 1;
  level.healthBars = 1;
  hero.x = hero.y = 40;
  hero.strength = hero.endurance = hero.dexterity = hero.agility = hero.intelligence = 60;
  hero.vision = 20;
  hero.maxHp = hero.hp = 1000000000;  // the benchmark must not end in a death
  PopulateMonsters();
  // Every monster within sight of the character and able to see it: all of them are aware.
  for (int slot = 1; slot <= kMonsterSlots; ++slot) {
    Monster& monster = MonsterInSlot(slot);
    monster.x = 40 + (slot % 5) * 3 - 6;
    monster.y = 40 + (slot / 5) * 3 - 3;
    if (monster.x == 40 && monster.y == 40) monster.x = 47;
    monster.vision = 20;
  }
}

void BM_MonsterTurnFifteenAware(benchmark::State& state) {
  OpenCaveWithFifteenAwareMonsters();
  auto start = std::make_unique<Monster[]>(kMonsterSlots);
  std::memcpy(start.get(), level.monsters, sizeof level.monsters);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(level.monsters, start.get(), sizeof level.monsters);
    state.ResumeTiming();
    MonsterTurn();
  }
}
BENCHMARK(BM_MonsterTurnFifteenAware)->Unit(benchmark::kMicrosecond);

}  // namespace
