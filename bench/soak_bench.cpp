// Benchmark of the soak player: whole games played key by key through the real command loop.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "soak_player.h"

namespace {

// Each iteration plays 2,000 keys of seed 1; the rate counter is the soak's keys per second.
void BM_SoakKeys(benchmark::State& state) {
  SoakOptions options;
  options.seeds = {1};
  options.keysPerSeed = 2000;
  options.dataFolder = std::filesystem::current_path().string();
  options.perSeedLines = false;
  long keys = 0;
  for (auto _ : state) {
    const SoakSummary summary = RunSoak(options);
    if (summary.failed) state.SkipWithError(summary.failure.c_str());
    keys += summary.keys;
  }
  state.counters["keys_per_second"] =
      benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoakKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
