// Program entry: the command line, then a recorded game in the current folder that joins the
// hall of fame as it ends, a replay, the table of past games, or moving the saved game out to a
// file or back.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/ended_game.h"
#include "app/hall_of_fame.h"
#include "app/options.h"
#include "app/replay_run.h"
#include "app/save_transfer_commands.h"
#include "app/todays_dungeon.h"
#include "core/program_end.h"
#include "game_version.h"
#include "platform/platform.h"
#include "recording/recorder.h"
#include "recording_format/recording_format.h"
#include "saves/save_load.h"
#include "shell/start_up.h"

namespace {

uint64_t gameSeed = 0;
bool todaysDungeon = false;

[[noreturn]] void EndRecordedGame(int status) {
  FinishRecording();
  RememberEndedGame(kRecordingFile, gameSeed, todaysDungeon, std::cerr);
  PlatformExit(status);
}

int PrintTable() {
  std::vector<HallEntry> entries;
  if (!ReadHallOfFame(entries, std::cerr)) return 1;
  PrintHallOfFame(entries, std::cout);
  return 0;
}

uint64_t SeedFromClock() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "murkhollow: %s (murkhollow --help lists the options)\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (options.version) {
    std::printf("Murkhollow %s\n", kGameVersion);
    return 0;
  }
  const char* startFolder = std::getenv(kStartFolderVariable);
  ResolveFilesFrom(startFolder != nullptr ? startFolder : "", options);
  // Moving the saved game needs no window, no sound and no recording.
  if (!options.exportSaveFile.empty()) {
    return ExportSave(options.exportSaveFile, std::cout, std::cerr);
  }
  if (!options.importSaveFile.empty()) {
    return ImportSave(options.importSaveFile, std::cin, std::cout, std::cerr);
  }
  if (options.hallOfFame) return PrintTable();
  if (!options.replayFile.empty()) {
    RunReplay(options.replayFile, !options.headless, options.check);
  }
  uint64_t seed = options.hasSeed ? options.seed : SeedFromClock();
  if (options.today) {
    std::string date;
    if (!Today(date, error)) {
      std::fprintf(stderr, "murkhollow: %s\n", error.c_str());
      return 2;
    }
    seed = SeedOfDay(date);
    todaysDungeon = true;
    std::printf("Today's dungeon: %s, seed %llu\n", date.c_str(),
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);
  } else if (!options.hasSeed) {
    // Said once, so that a game worth playing again can be started with --seed.
    std::printf("Seed: %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
  }
  // A save cut short by a crash is settled first, so the recording starts from the pair that
  // the game will load.
  RecoverInterruptedSave();
  // A damaged table is set aside now, while the player is there to read why.
  std::vector<HallEntry> pastGames;
  ReadHallOfFame(pastGames, std::cerr);
  gameSeed = seed;
  SetProgramEndHook(EndRecordedGame);
  StartProgram(seed, true);
  StartRecording(kRecordingFile, kPreviousRecordingFile, seed);
  RunFromTitle();
}
