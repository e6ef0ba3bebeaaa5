// The game that just ended, told from the records and the message log, made an entry.
#include "app/ended_game.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "app/todays_dungeon.h"
#include "core/records.h"
#include "core/treasures.h"
#include "presentation/messages.h"
#include "recording/recorder.h"
#include "recording_format/recording_format.h"
#include "saves/save_load.h"

namespace {

// What killed the hero, from the message the fatal blow left: the text between prefix and suffix
// of the newest message, or the fixed cause where the message names none.
struct DeathMessage {
  const char* prefix;
  const char* suffix;
  const char* cause;
};

constexpr DeathMessage kDeathMessages[] = {
    {"The ", " pts damage.", nullptr},
    {"You triggered a trap for ", "damage!", "a trap"},
    {"The door remains stubborn.", "", "a stubborn door"},
};

std::string KillerFromLog() {
  const std::string& last = MessageLine(0);
  for (const DeathMessage& message : kDeathMessages) {
    const std::string prefix = message.prefix;
    const std::string suffix = message.suffix;
    if (last.size() < prefix.size() + suffix.size() ||
        last.compare(0, prefix.size(), prefix) != 0 ||
        last.compare(last.size() - suffix.size(), suffix.size(), suffix) != 0) {
      continue;
    }
    if (message.cause != nullptr) return message.cause;
    // "The <monster> hits for <n> pts damage."
    const size_t hits = last.rfind(" hits for ");
    if (hits != std::string::npos && hits > prefix.size()) {
      return last.substr(prefix.size(), hits - prefix.size());
    }
  }
  return "";
}

int TreasuresHeld() {
  int held = 0;
  for (const Treasure& treasure : kTreasures) held += hero.*treasure.found == 1 ? 1 : 0;
  return held;
}

// Every depth the hero left was reached, so the deepest is the deepest one left or the one where
// the game ended.
int DeepestDepth() {
  int deepest = level.depth;
  for (int depth = 1; depth <= kDepths; ++depth) {
    if (level.timesLeft[depth - 1] > 0) deepest = std::max(deepest, depth);
  }
  return deepest;
}

// Victory is the climb of an up staircase with all six: the only way to end the game standing on
// one holding them, short of quitting right there instead of climbing.
const char* Ending() {
  if (hero.hp < 1) return "killed";
  const bool onUpStairs = hero.x == level.upStairsX && hero.y == level.upStairsY;
  return AllTreasuresFound() && onUpStairs ? "won" : "quit";
}

}  // namespace

bool HeroInTheDungeon() { return level.depth >= 1 && level.depth <= kDepths; }

HallEntry EntryOfEndedGame(bool today, bool loaded, int64_t keys, const std::string& when) {
  HallEntry entry;
  entry.name = TrimmedName(hero.name);
  entry.when = when;
  entry.ending = Ending();
  entry.depth = level.depth;
  entry.killer = entry.ending == "killed" ? KillerFromLog() : "";
  entry.deepest = DeepestDepth();
  entry.experience = hero.totalExperience;
  entry.turns = keys;
  entry.treasures = TreasuresHeld();
  entry.today = today;
  entry.loaded = loaded;
  return entry;
}

uint64_t RememberEndedGame(const char* recordingFile, uint64_t seed, bool today,
                           std::ostream& errors) {
  if (!HeroInTheDungeon()) return 0;
  std::ifstream in(recordingFile, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const bool loaded = SavedGameWasLoaded();
  std::string kept = bytes;
  std::string error;
  if (!loaded && !WithoutSaveFiles(bytes, kept, error)) {
    errors << "Murkhollow: this game is left out of " << kHallOfFameFile << ": its recording "
           << error << "\n";
    return 0;
  }
  HallEntry entry = EntryOfEndedGame(today, loaded, RecordedKeys(), TimeNow());
  entry.seed = seed;
  return AddToHallOfFame(entry, kept, errors);
}
