// The soak player's driver: answers the game's waits for keys, checks the records, ends games.
#include "soak_player.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "audio/sound.h"
#include "core/modes.h"
#include "core/program_end.h"
#include "core/random.h"
#include "core/records.h"
#include "platform/headless/headless.h"
#include "presentation/messages.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"
#include "recording/recorder.h"
#include "shell/end_screens.h"
#include "shell/start_up.h"
#include "soak_invariants.h"
#include "soak_plans.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// The link step routes the game's keyboard waits and pauses through these two (see the
// CMakeLists.txt): that is where a player would press the next key.

namespace {

// The command loop pauses this long after every command: a sign that the command is over.
constexpr int kCommandLoopPauseMs = 10;
// More keys than this without the command loop coming round again: a screen that never ends.
constexpr int kScreenKeyBudget = 500;
constexpr int kRecentKeys = 16;

struct SoakKeysSpent {};
struct SoakFailure {
  std::string text;
};

struct SoakState {
  bool active = false;
  bool trace = false;
  SoakRandom random;
  uint64_t seed = 0;
  int game = 0;
  long keyIndex = 0;  // keys given so far for this seed
  long keyLimit = 0;
  KeyPlan plan;
  PlayStyle style;
  bool playing = false;
  bool atCommandLoop = false;
  int keysSinceCommandLoop = 0;
  int getOutAttempts = 0;
  int emptyPolls = 0;
  std::deque<std::string> recent;
  int deepest = 0;
  uint32_t depthsSeen = 0;
  // Each game is recorded: kept in recordFolder when one is given, otherwise in the soak's own
  // folder and copied beside the soak when the game fails.
  std::string recordFolder;
  std::filesystem::path home;
  Scenario scenario = Scenario::kNone;
  std::string recordingPath;  // the game being played
  std::string keptPath;       // where it is kept when it fails
};

SoakState state;

// What a crash, sanitizer report or hang prints: kept formatted so a signal handler can write it.
std::mutex contextMutex;
char crashContext[512] = "soak: not started\n";
std::atomic<long> suppliedKeys{0};
std::atomic<bool> watching{false};

std::string RecentKeys() {
  std::string text;
  for (const std::string& key : state.recent) {
    text += ' ';
    text += KeyText(key);
  }
  return text;
}

uint64_t GameSeed() { return state.seed * 1000003u + static_cast<uint64_t>(state.game); }

std::string GameName() {
  return "seed-" + std::to_string(state.seed) + "-game-" + std::to_string(state.game) + ".mrkrec";
}

void ChooseRecordingPaths() {
  if (!state.recordFolder.empty()) {
    state.recordingPath = (std::filesystem::path(state.recordFolder) / GameName()).string();
    state.keptPath = state.recordingPath;
    return;
  }
  state.recordingPath = std::filesystem::absolute("game.mrkrec").string();
  state.keptPath = (state.home / ("soak-" + GameName())).string();
}

std::string Where() {
  const std::string key = state.recent.empty() ? "none" : KeyText(state.recent.back());
  return "seed " + std::to_string(state.seed) + ", game " + std::to_string(state.game) + ", key #" +
         std::to_string(state.keyIndex - 1) + " (" + key + ")";
}

// The report of a failure: where, what, the keys before it and how to play it again. A crash
// leaves the recording where it was being written.
std::string FailureReport(const std::string& what, const std::string& recording = state.keptPath) {
  return "soak FAILURE at " + Where() + ": " + what + "\nkeys before it:" + RecentKeys() +
         "\nreplay: murkhollow_soak --seed " + std::to_string(state.seed) + " --keys " +
         std::to_string(state.keyIndex) + "\nthe game's recording: " + recording +
         " (murkhollow --replay opens it)\n";
}

void UpdateCrashContext() {
  const std::string text = FailureReport("crashed or hung after this key", state.recordingPath);
  std::lock_guard<std::mutex> lock(contextMutex);
  std::snprintf(crashContext, sizeof crashContext, "%s", text.c_str());
}

void WriteCrashContext() {
  const ssize_t ignored = write(STDERR_FILENO, crashContext, std::strlen(crashContext));
  (void)ignored;
}

#if defined(__SANITIZE_ADDRESS__)
void InstallCrashReports() {
  // The sanitizers own the fatal signals; they call this once their report is printed.
  __sanitizer_set_death_callback(WriteCrashContext);
}
#else
void OnFatalSignal(int signal) {
  WriteCrashContext();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void InstallCrashReports() {
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, OnFatalSignal);
}
#endif

// A game that stops asking for keys is stuck in a loop of its own.
void Watch(int hangSeconds) {
  long seen = -1;
  auto since = std::chrono::steady_clock::now();
  while (watching) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long now = suppliedKeys;
    if (now != seen) {
      seen = now;
      since = std::chrono::steady_clock::now();
      continue;
    }
    if (std::chrono::steady_clock::now() - since > std::chrono::seconds(hangSeconds)) {
      std::lock_guard<std::mutex> lock(contextMutex);
      std::fprintf(stderr, "soak HANG: no key asked for in %d s\n%s", hangSeconds, crashContext);
      std::fflush(stderr);
      std::_Exit(3);
    }
  }
}

void Fail(const std::string& what) { throw SoakFailure{FailureReport(what)}; }

void NoteDepth() {
  if (level.depth < 1 || level.depth > kDepths) return;
  state.depthsSeen |= 1u << level.depth;
  if (level.depth > state.deepest) state.deepest = level.depth;
}

std::string NextKey() {
  if (!state.plan.empty()) {
    std::string key = state.plan.front();
    state.plan.pop_front();
    return key;
  }
  if (state.playing && state.atCommandLoop) {
    state.plan = PlayPlan(state.random, state.style);
    state.getOutAttempts = 0;
    return NextKey();
  }
  return GetOutKey(state.playing, state.getOutAttempts++);
}

// The game waits for a key and none is queued: check what the last key did, then press one.
void SupplyKey() {
  if (state.keyIndex >= state.keyLimit) throw SoakKeysSpent{};
  state.playing = level.depth >= 1 && hero.x >= 1;
  if (state.playing) {
    const std::string broken = BrokenInvariant();
    if (!broken.empty()) Fail(broken);
    NoteDepth();
  }
  if (++state.keysSinceCommandLoop > kScreenKeyBudget) {
    Fail(std::to_string(kScreenKeyBudget) + " keys went by without the command loop coming round");
  }
  const bool fromCommandLoop = state.atCommandLoop;
  const std::string key = NextKey();
  if (state.trace) {
    std::fprintf(stderr, "key #%ld %s depth %d%s\n", state.keyIndex, KeyText(key).c_str(),
                 level.depth, fromCommandLoop ? " (command)" : "");
  }
  state.atCommandLoop = false;
  if (state.playing) ++state.style.keysPlayed;
  HeadlessPushKeys({key});
  state.recent.push_back(key);
  if (state.recent.size() > kRecentKeys) state.recent.pop_front();
  ++state.keyIndex;
  ++suppliedKeys;
  // The headless mixer logs every call; a long soak must not keep them all.
  HeadlessSoundLog().clear();
  UpdateCrashContext();
}

[[noreturn]] void ThrowProgramEnded(int status) { throw ProgramEnded{status}; }

// Everything a fresh run of the program starts with.
void StartProgramAfresh() {
  ResetGameState();
  HeadlessClearKeys();
  HeadlessResetQuit();
  HeadlessSetQuitWhenKeysRunOut(false);
  HeadlessResetSound();
  state.style = NewPlayStyle(state.random);
  state.style.scenario = state.scenario;
  state.plan = StartPlan(state.random);
  state.playing = false;
  state.atCommandLoop = false;
  state.keysSinceCommandLoop = 0;
  state.getOutAttempts = 0;
  state.emptyPolls = 0;
}

// The start-up of the real program, recorded as the game records itself; each soak game has a
// seed of its own.
[[noreturn]] void RunProgram() {
  StartProgram(GameSeed(), true);
  ChooseRecordingPaths();
  // Digests before every key cost the soak a quarter of its speed: only kept recordings have them.
  StartRecording(state.recordingPath, "", GameSeed(), !state.recordFolder.empty());
  RunFromTitle();
}

void CountEnd(SoakSummary& summary) {
  ++summary.games;
  if (hero.hp < 1 && level.depth >= 1) {
    ++summary.deaths;
  } else if (hero.foundCrown && hero.foundRedOrb && hero.foundBlueOrb && hero.foundGreenOrb &&
             hero.foundYellowOrb && hero.foundWhiteOrb) {
    ++summary.victories;
  } else {
    ++summary.quits;
  }
}

// A fresh working folder per seed, with the generated pictures and sounds linked in.
std::filesystem::path EnterSoakFolder(const std::string& dataFolder) {
  // Memory-backed when the machine has it: every "W" flushes the save to the disk, and the soak
  // saves often.
  std::error_code error;
  const std::filesystem::path memory = "/dev/shm";
  const bool inMemory =
      std::filesystem::is_directory(memory, error) && access("/dev/shm", W_OK) == 0;
  std::string pattern =
      ((inMemory ? memory : std::filesystem::temp_directory_path()) / "murkhollow-soak-XXXXXX")
          .string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("soak: mkdtemp");
    std::exit(2);
  }
  const std::filesystem::path folder = pattern;
  const std::filesystem::path data = std::filesystem::absolute(dataFolder);
  for (const char* name : {"gfx", "sounds"}) {
    std::filesystem::create_directory_symlink(data / name, folder / name, error);
  }
  std::filesystem::current_path(folder);
  return folder;
}

void KeepRecording() {
  std::error_code error;
  if (state.recordingPath != state.keptPath) {
    std::filesystem::copy_file(state.recordingPath, state.keptPath,
                               std::filesystem::copy_options::overwrite_existing, error);
  }
}

// Plays one seed to its key limit; false (and the failure in the summary) when something broke.
bool SoakOneSeed(uint64_t seed, const SoakOptions& options, SoakSummary& summary) {
  state.seed = seed;
  state.random.seed(seed);
  state.keyIndex = 0;
  state.keyLimit = options.keysPerSeed;
  state.recent.clear();
  for (state.game = 0;; ++state.game) {
    StartProgramAfresh();
    try {
      RunProgram();
    } catch (const ProgramEnded&) {
      FinishRecording();
      // The last key of a game is checked too: death and victory leave the records as they were.
      const std::string broken = state.playing ? BrokenInvariant() : "";
      if (!broken.empty()) {
        summary.failed = true;
        summary.failure = FailureReport(broken + " when the game ended");
        KeepRecording();
        return false;
      }
      CountEnd(summary);
      // A scenario is one game.
      if (state.scenario != Scenario::kNone) return true;
    } catch (const SoakKeysSpent&) {
      StopRecording();
      return true;
    } catch (const SoakFailure& failure) {
      StopRecording();
      summary.failed = true;
      summary.failure = failure.text;
      KeepRecording();
      return false;
    }
  }
}

}  // namespace

namespace {

// Answers the game's waits: when nothing is queued, the key a player would press now.
void SupplyKeyOnWait(int timeoutMs) {
  if (!state.active || HeadlessKeysLeft() > 0) return;
  // A poll that finds nothing now and then is what a real keyboard gives between presses;
  // screens that read until the buffer is empty rely on it.
  if (timeoutMs == 0 && ++state.emptyPolls < 2) return;
  state.emptyPolls = 0;
  SupplyKey();
}

// The command loop's pause after each command marks the return to the loop.
void NoteCommandLoopPause(int ms) {
  if (state.active && state.playing && ms == kCommandLoopPauseMs) {
    state.atCommandLoop = true;
    state.keysSinceCommandLoop = 0;
    state.plan.clear();
  }
}

}  // namespace

SoakSummary RunSoak(const SoakOptions& options) {
  SoakSummary summary;
  InstallCrashReports();
  SetProgramEndHook(ThrowProgramEnded);
  HeadlessSetInputHooks(SupplyKeyOnWait, NoteCommandLoopPause);
  const std::filesystem::path home = std::filesystem::current_path();
  state.home = home;
  // Named from where the soak started, before it moves into a folder of its own.
  state.recordFolder =
      options.recordFolder.empty() ? "" : std::filesystem::absolute(options.recordFolder).string();
  state.scenario = options.scenario;
  watching = true;
  std::thread watchdog(Watch, options.hangSeconds);
  const auto start = std::chrono::steady_clock::now();
  state.active = true;
  state.trace = options.trace;
  for (uint64_t seed : options.seeds) {
    const SoakSummary before = summary;
    state.deepest = 0;
    state.depthsSeen = 0;
    const std::filesystem::path folder = EnterSoakFolder(options.dataFolder);
    const bool passed = SoakOneSeed(seed, options, summary);
    std::filesystem::current_path(home);
    std::filesystem::remove_all(folder);
    summary.keys += state.keyIndex;
    summary.deepest = std::max(summary.deepest, state.deepest);
    summary.depthsSeen |= state.depthsSeen;
    if (options.perSeedLines) {
      std::printf("seed %llu: %ld keys, %d games (%d deaths, %d victories, %d quits), deepest %d\n",
                  static_cast<unsigned long long>(seed), state.keyIndex,
                  summary.games - before.games, summary.deaths - before.deaths,
                  summary.victories - before.victories, summary.quits - before.quits,
                  state.deepest);
      std::fflush(stdout);
    }
    if (!passed) break;
  }
  state.active = false;
  HeadlessSetInputHooks(nullptr, nullptr);
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  watching = false;
  watchdog.join();
  return summary;
}
