// Benchmarks of saving and loading a game: both files written safely, read and checked.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/random.h"
#include "core/records.h"
#include "dungeon/generator.h"
#include "saves/save_load.h"

namespace {

// A generated depth-12 level, the state a real save holds, in a fresh temporary working folder.
struct SaveFolder {
  // The working folder at construction, kept so the destructor can return to it.
  std::filesystem::path home;
  std::filesystem::path folder;

  SaveFolder() : home(std::filesystem::current_path()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "murkhollow-save-bench-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder, which is why pattern's
    // writable buffer is passed; folder is set only when that succeeds.
    if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
    // The folder changes before anything is generated or saved, so the save files land in the
    // temporary folder that the destructor removes.
    std::filesystem::current_path(folder);
    std::memset(&level, 0, sizeof level);
    std::memset(&hero, 0, sizeof hero);
    SeedRandom(99);
    level.depth = 12;
    GenerateLevel();
  }
  ~SaveFolder() {
    // It goes back to the starting folder first, so the process is not left inside the folder
    // being deleted.
    std::filesystem::current_path(home);
    std::filesystem::remove_all(folder);
  }
};

void BM_SaveGame(benchmark::State& state) {
  SaveFolder folder;
  for (auto _ : state) {
    if (!WriteSaveFiles()) state.SkipWithError("could not write the save files");
  }
  // Each iteration counts the in-memory size of the level and hero records, not the size of the
  // files written.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof level + sizeof hero));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
  SaveFolder folder;
  // One save before the loop gives every timed LoadGame existing files to read, so only loading is
  // measured.
  if (!WriteSaveFiles()) state.SkipWithError("could not write the save files");
  for (auto _ : state) {
    if (!LoadGame()) state.SkipWithError("the saved game did not load");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof level + sizeof hero));
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
