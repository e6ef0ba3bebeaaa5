// The replay: a stand-in keyboard that answers the game from a recording, paced for its viewer in
// the window, noting where the game parts from the recording.
#include "recording/replay.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iterator>

#include "core/records.h"
#include "core/treasures.h"
#include "platform/platform.h"
#include "presentation/key_source.h"

namespace {

using Clock = std::chrono::steady_clock;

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

}  // namespace

void StartReplay(const Recording& recording, bool window) {
  replay = Replay{};
  replay.recording = recording;
  replay.window = window;
  replay.due = Clock::now() + std::chrono::milliseconds(1000 / kSpeeds[replay.speed]);
  Arrive(0);
  SetKeySource(&kReplayKeys);
}

void ShowReplayPace() { ShowSpeed(); }

void SetReplayViewer(const ReplayViewer& replacement) { viewer = replacement; }

const ReplayViewer& CurrentReplayViewer() { return viewer; }

ReplayResult StopReplay() {
  SetKeySource(nullptr);
  ReplayResult result;
  result.keys = replay.keys;
  result.ending = Ending();
  result.divergence = replay.divergence.empty() ? DivergenceAtEnd() : replay.divergence;
  return result;
}
