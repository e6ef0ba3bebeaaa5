// Benchmarks of level generation, the noise flood and the visibility update.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/noise.h"
#include "core/random.h"
#include "core/records.h"
#include "core/sight.h"
#include "dungeon/generator.h"

namespace {

void FreshRecords(int depth) {
  std::memset(&level, 0, sizeof level);
  std::memset(&hero, 0, sizeof hero);
  level.depth = depth;
}

// A whole new level as a change of level makes it, cycling through every depth: rooms on depth
// 1, caves on depth 25 and either in between.
void BM_GenerateLevel(benchmark::State& state) {
  FreshRecords(1);
  SeedRandom(2026);
  int depth = 0;
  for (auto _ : state) {
    level.depth = depth % 25 + 1;
    ++depth;
    GenerateLevel();
    benchmark::DoNotOptimize(level.tiles[Cell(hero.x, hero.y)]);
  }
}
BENCHMARK(BM_GenerateLevel)->Unit(benchmark::kMillisecond);

void BM_GenerateCaves(benchmark::State& state) {
  FreshRecords(25);
  SeedRandom(7);
  for (auto _ : state) {
    ResetLevel();
    GenerateCaves();
  }
}
BENCHMARK(BM_GenerateCaves)->Unit(benchmark::kMillisecond);

void BM_GenerateRooms(benchmark::State& state) {
  FreshRecords(1);
  SeedRandom(7);
  for (auto _ : state) {
    ResetLevel();
    GenerateRooms();
  }
}
BENCHMARK(BM_GenerateRooms)->Unit(benchmark::kMillisecond);

// An open cave level of depth 25, the character on its up staircase.
void OpenCave() {
  FreshRecords(25);
  SeedRandom(11);
  ResetLevel();
  GenerateCaves();
}

// A loudness that reaches every open cell of the level.
void BM_SpreadNoiseWholeLevel(benchmark::State& state) {
  OpenCave();
  for (auto _ : state) {
    SpreadNoise(hero.x, hero.y, 100000000);
    benchmark::DoNotOptimize(level.noise[Cell(40, 40)]);
  }
}
BENCHMARK(BM_SpreadNoiseWholeLevel)->Unit(benchmark::kMicrosecond);

// A dark level, so that every update works out every cell of the window again.
void BM_UpdateVisibilityRadius25(benchmark::State& state) {
  OpenCave();
  level.dark = 1;
  hero.vision = 25;
  for (auto _ : state) {
    UpdateVisibility();
    benchmark::DoNotOptimize(level.visible[Cell(hero.x, hero.y)]);
  }
}
BENCHMARK(BM_UpdateVisibilityRadius25)->Unit(benchmark::kMicrosecond);

}  // namespace
