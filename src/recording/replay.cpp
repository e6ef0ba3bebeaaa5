// The replay: a stand-in keyboard that answers the game from a recording, and the --replay run.
#include "recording/replay.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio/sound.h"
#include "core/program_end.h"
#include "core/records.h"
#include "core/treasures.h"
#include "platform/platform.h"
#include "presentation/key_source.h"
#include "saves/save_load.h"
#include "shell/start_up.h"

namespace {

using Clock = std::chrono::steady_clock;

// A recording bigger than this is not one the game wrote (a long game takes a few megabytes).
constexpr std::uintmax_t kLargestRecording = 256u << 20;
constexpr std::array<int, 9> kSpeeds = {1, 2, 4, 8, 16, 32, 64, 128, 256};  // keys a second
constexpr size_t kFirstSpeed = 3;
// How long the window waits for the viewer's keys at a time while a key is not yet due.
constexpr int kViewerWaitMs = 100;

struct Replay {
  Recording recording;
  bool window = false;
  size_t next = 0;          // the event the game meets next
  uint32_t emptyLeft = 0;   // takes still to find the keyboard empty in that event
  uint32_t checksLeft = 0;  // quit checks still to find no quit in that event
  long keys = 0;
  // The game asked for a key the recording does not have.
  bool outOfKeys = false;
  bool quitAnswered = false;
  std::string divergence;
  // The window's pace.
  size_t speed = kFirstSpeed;
  bool paused = false;
  bool step = false;
  bool viewerEnded = false;
  Clock::time_point due;
};

Replay replay;

void PrintPace(int keysPerSecond, bool paused) {
  std::printf("Replay: %d keys a second%s\n", keysPerSecond,
              paused ? " (paused: \".\" steps, space goes on)" : "");
  std::fflush(stdout);
}

void PrintKeysRanOut() {
  std::printf("The recording ends here: press any key to close the window.\n");
  std::fflush(stdout);
}

// The window's replay ends with the window, which says all there is to say.
void PrintNothingAtEnd(const ReplayEnd&) {}

void PrintRefusal(const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "murkhollow: %s %s\n", file.c_str(), reason.c_str());
}

ReplayViewer viewer = {PrintPace, PrintKeysRanOut, PrintNothingAtEnd, PrintRefusal};

void Arrive(size_t index) {
  replay.next = index;
  if (index >= replay.recording.events.size()) return;
  const RecordedEvent& event = replay.recording.events[index];
  replay.emptyLeft = event.kind == RecordedEvent::kEmpty ? event.count : 0;
  replay.checksLeft = event.kind == RecordedEvent::kQuit ? event.count : 0;
}

// The event the game meets next; null once the game's keys are used up.
const RecordedEvent* Current() {
  if (replay.next >= replay.recording.events.size()) return nullptr;
  const RecordedEvent& event = replay.recording.events[replay.next];
  return event.kind == RecordedEvent::kEnd ? nullptr : &event;
}

void ShowSpeed() { viewer.pace(kSpeeds[replay.speed], replay.paused); }

// The viewer's own keys in the window: they steer the replay and never reach the game.
void HandleViewerKeys() {
  std::string key;
  while (kPlatformKeys.takeKey(key)) {
    if (key == "+" && replay.speed + 1 < kSpeeds.size()) ++replay.speed;
    if (key == "-" && replay.speed > 0) --replay.speed;
    if (key == " ") replay.paused = !replay.paused;
    if (key == "." && replay.paused) replay.step = true;
    if (key == "\x1b") replay.viewerEnded = true;
    if (key == "+" || key == "-" || key == " ") ShowSpeed();
  }
  if (kPlatformKeys.quitRequested()) replay.viewerEnded = true;
}

// Holds the next key back until its time has come, or the viewer steps to it; false when the
// viewer ended the replay meanwhile.
bool AwaitTurnOfKey() {
  for (;;) {
    HandleViewerKeys();
    if (replay.viewerEnded) return false;
    if (replay.paused) {
      if (replay.step) break;
      kPlatformKeys.waitForKey(kViewerWaitMs);
      continue;
    }
    const auto now = Clock::now();
    if (now >= replay.due) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(replay.due - now);
    kPlatformKeys.waitForKey(std::min(static_cast<int>(left.count()) + 1, kViewerWaitMs));
  }
  replay.step = false;
  replay.due = Clock::now() + std::chrono::milliseconds(1000 / kSpeeds[replay.speed]);
  return true;
}

void NoteDivergence(const RecordsDigest& recorded) {
  if (!replay.divergence.empty()) return;
  const RecordsDigest now = DigestOfRecords();
  if (now == recorded) return;
  const bool level = now.level != recorded.level;
  const bool hero = now.hero != recorded.hero;
  const char* what = level && hero ? "both records differ"
                     : level       ? "the level differs"
                                   : "the character differs";
  replay.divergence =
      "before key " + std::to_string(replay.keys + 1) + ", " + what + " from the recording";
}

// The recorded game ended after its last answer: whatever it still waited for was a key the
// player pressed to close the last page, one the game never took.
bool AtRecordedEnd() {
  return replay.next < replay.recording.events.size() &&
         replay.recording.events[replay.next].kind == RecordedEvent::kEnd;
}

bool ReplayWait(int timeoutMs) {
  for (;;) {
    const RecordedEvent* event = Current();
    if (event == nullptr) {
      if (AtRecordedEnd() && !replay.outOfKeys) return true;
      replay.outOfKeys = true;
      return false;
    }
    if (event->kind == RecordedEvent::kKey) return true;
    // A wait that blocks ends only on a key, so a recorded game cannot have found the keyboard
    // empty here: empty takes met at such a wait come from a game that polled where this one
    // waits, and are passed over.
    if (event->kind != RecordedEvent::kEmpty || timeoutMs == 0) return false;
    Arrive(replay.next + 1);
  }
}

bool ReplayTake(std::string& key) {
  const RecordedEvent* event = Current();
  if (event == nullptr) replay.outOfKeys = true;
  if (event == nullptr || event->kind == RecordedEvent::kQuit) return false;
  if (event->kind == RecordedEvent::kEmpty) {
    if (--replay.emptyLeft == 0) Arrive(replay.next + 1);
    return false;
  }
  if (replay.window && !AwaitTurnOfKey()) return false;
  if (!replay.window && replay.recording.keyDigests) NoteDivergence(event->digest);
  key = event->key;
  ++replay.keys;
  Arrive(replay.next + 1);
  return true;
}

// Once the keys are used up the window stays on the last picture until the viewer is done.
void AwaitViewerAtEnd() {
  viewer.keysRanOut();
  std::string key;
  while (!kPlatformKeys.quitRequested()) {
    if (kPlatformKeys.waitForKey(kViewerWaitMs) && kPlatformKeys.takeKey(key)) return;
  }
}

bool ReplayQuitRequested() {
  if (replay.viewerEnded || replay.quitAnswered) return true;
  // After the last key the game goes on by itself until it wants another one.
  if (replay.outOfKeys) {
    replay.quitAnswered = true;
    if (replay.window) AwaitViewerAtEnd();
    return true;
  }
  const RecordedEvent* event = Current();
  if (event == nullptr || event->kind != RecordedEvent::kQuit) return false;
  if (replay.checksLeft > 0) {
    --replay.checksLeft;
    return false;
  }
  replay.quitAnswered = true;
  Arrive(replay.next + 1);
  return true;
}

void ReplayPause(int ms) {
  if (!replay.window) return;
  // Where the player sat idle (the title's music), the replay does not wait with the game.
  const RecordedEvent* event = Current();
  if (event != nullptr && event->kind == RecordedEvent::kEmpty) return;
  kPlatformKeys.pause(ms);
}

const KeySource kReplayKeys = {ReplayWait, ReplayTake, ReplayQuitRequested, ReplayPause};

bool AllTreasuresFound() {
  return std::all_of(std::begin(kTreasures), std::end(kTreasures),
                     [](const Treasure& treasure) { return hero.*treasure.found == 1; });
}

std::string Ending() {
  if (replay.outOfKeys) return "out of keys";
  if (level.depth >= 1 && hero.hp < 1) return "death";
  // Victory is the only way to end the game on the up staircase with all six in hand.
  if (AllTreasuresFound() && hero.x == level.upStairsX && hero.y == level.upStairsY) {
    return "victory";
  }
  return "quit";
}

// Whether the game ended where the recorded one did, with the same records.
std::string DivergenceAtEnd() {
  const std::vector<RecordedEvent>& events = replay.recording.events;
  const bool recordedEnd = !events.empty() && events.back().kind == RecordedEvent::kEnd;
  const long recordedKeys = std::count_if(events.begin(), events.end(), [](const auto& event) {
    return event.kind == RecordedEvent::kKey;
  });
  if (replay.outOfKeys) {
    return recordedEnd ? "the keys ran out before the game ended as recorded" : "";
  }
  if (replay.keys < recordedKeys) {
    return "the game ended after " + std::to_string(replay.keys) + " of the " +
           std::to_string(recordedKeys) + " recorded keys";
  }
  if (recordedEnd && DigestOfRecords() != events.back().digest) {
    return "the records at the end differ from the recording";
  }
  return "";
}

std::filesystem::path replayFolder;
std::filesystem::path folderBefore;

// A folder of the replay's own holding the recording's save files, with the game's pictures and
// sounds linked in: a recorded "W" and "R" work there as they did, and the game's folder is
// never written.
bool EnterReplayFolder(const Recording& recording, std::string& error) {
  std::error_code failure;
  const std::filesystem::path home = std::filesystem::current_path(failure);
  folderBefore = home;
  std::string pattern =
      (std::filesystem::temp_directory_path(failure) / "murkhollow-replay-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    error = "no folder for the replay could be made";
    return false;
  }
  replayFolder = pattern;
  for (const char* name : {"gfx", "sounds"}) {
    if (std::filesystem::is_directory(home / name, failure)) {
      std::filesystem::create_directory_symlink(home / name, replayFolder / name, failure);
    }
  }
  const std::pair<bool, const std::string*> files[] = {
      {recording.hasLevelFile, &recording.levelFile},
      {recording.hasCharacterFile, &recording.characterFile}};
  const char* names[] = {kLevelFile, kCharacterFile};
  for (int i = 0; i < 2; ++i) {
    if (!files[i].first) continue;
    std::ofstream out(replayFolder / names[i], std::ios::binary);
    out.write(files[i].second->data(), static_cast<std::streamsize>(files[i].second->size()));
  }
  std::filesystem::current_path(replayFolder, failure);
  if (failure) {
    error = "the replay's folder could not be entered";
    return false;
  }
  return true;
}

void LeaveReplayFolder() {
  if (replayFolder.empty()) return;
  std::error_code failure;
  std::filesystem::current_path(folderBefore, failure);
  std::filesystem::remove_all(replayFolder, failure);
  replayFolder.clear();
}

bool checkRequested = false;

[[noreturn]] void EndOfReplay(int status) {
  const ReplayResult result = FinishReplay();
  if (replay.window) {
    viewer.ended({result, level.depth, hero.hp, hero.totalExperience});
  } else {
    std::printf("keys: %ld\ndepth: %d\nhit points: %d\nexperience: %d\nending: %s\n", result.keys,
                level.depth, hero.hp, hero.totalExperience, result.ending.c_str());
  }
  if (checkRequested) {
    if (!result.divergence.empty()) {
      std::printf("check: FAILED: %s\n", result.divergence.c_str());
      std::fflush(stdout);
      PlatformExit(1);
    }
    std::printf("check: the replay went exactly as recorded\n");
  }
  std::fflush(stdout);
  PlatformExit(status);
}

// Puts the recording in place of the keyboard, from its first event.
void StartReplay(const Recording& recording, bool window) {
  replay = Replay{};
  replay.recording = recording;
  replay.window = window;
  replay.due = Clock::now() + std::chrono::milliseconds(1000 / kSpeeds[replay.speed]);
  Arrive(0);
  SetKeySource(&kReplayKeys);
}

}  // namespace

bool ReadRecording(const std::string& path, Recording& recording, std::string& error) {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure) {
    error = "cannot be read";
    return false;
  }
  if (size > kLargestRecording) {
    error = "is far too big to be a recording";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) {
    error = "cannot be read";
    return false;
  }
  return DecodeRecording(bytes, recording, error);
}

bool StartReplayedProgram(const Recording& recording, bool window, std::string& error) {
  if (!EnterReplayFolder(recording, error)) {
    LeaveReplayFolder();
    return false;
  }
  StartReplay(recording, window);
  StartProgram(recording.seed, window);
  // The rules take the title's key differently with and without sound: as recorded.
  SetSoundAvailable(recording.soundAvailable);
  return true;
}

void SetReplayViewer(const ReplayViewer& replacement) { viewer = replacement; }

ReplayResult FinishReplay() {
  SetKeySource(nullptr);
  LeaveReplayFolder();
  ReplayResult result;
  result.keys = replay.keys;
  result.ending = Ending();
  result.divergence = replay.divergence.empty() ? DivergenceAtEnd() : replay.divergence;
  return result;
}

void RunReplay(const std::string& file, bool window, bool check) {
  Recording recording;
  std::string error;
  if (!ReadRecording(file, recording, error) || !StartReplayedProgram(recording, window, error)) {
    viewer.refused(file, error);
    PlatformExit(2);
  }
  checkRequested = check;
  SetProgramEndHook(EndOfReplay);
  if (window) ShowSpeed();
  RunFromTitle();
}
