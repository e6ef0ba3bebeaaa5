// The hall of fame: the table of past games in hall-of-fame.txt and their kept recordings.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

constexpr const char* kHallOfFameFile = "hall-of-fame.txt";
constexpr const char* kHallOfFameTemporary = "hall-of-fame.txt.new";
constexpr const char* kHallOfFameSetAside = "hall-of-fame.txt.damaged";
constexpr const char* kHallOfFameFolder = "hall-of-fame";
constexpr const char* kHallOfFameHeader = "Murkhollow hall of fame 1";
// The best games by rank and the latest by id stay; a recording goes with its entry.
constexpr size_t kBestKept = 100;
constexpr size_t kLatestKept = 20;

// One past game, as a line of the table holds it.
struct HallEntry {
  uint64_t id = 0;
  std::string name;
  std::string when;  // UTC, YYYY-MM-DDTHH:MM:SSZ
  uint64_t seed = 0;
  std::string ending;  // "killed", "won" or "quit"
  int depth = 0;
  std::string killer;  // empty where the game does not know it
  int deepest = 0;
  int64_t experience = 0;
  int64_t turns = 0;
  int treasures = 0;
  bool today = false;
  bool loaded = false;
  std::string recording;  // hall-of-fame/ID.mrkrec
  bool operator==(const HallEntry&) const = default;
};

// Victory first, then the deepest depth, then the experience, then the earlier game.
bool RanksBefore(const HallEntry& a, const HallEntry& b);

// Puts the entries in ranked order and keeps the best kBestKept and the latest kLatestKept;
// returns the ones it let go.
std::vector<HallEntry> RankAndKeep(std::vector<HallEntry>& entries);

// The table's text, and reading it back: false with a one-line reason for a damaged or foreign
// table.
std::string HallOfFameText(const std::vector<HallEntry>& entries);
bool ParseHallOfFame(const std::string& text, std::vector<HallEntry>& entries, std::string& error);

// The file name of an entry's kept recording, relative to the game's folder.
std::string KeptRecordingName(uint64_t id);

// Reads the table in the working folder (none there: empty). A damaged or foreign one is set aside
// as kHallOfFameSetAside with one line on errors, and the table starts again empty. False only
// when a table is there but cannot be read, and so must not be written over.
bool ReadHallOfFame(std::vector<HallEntry>& entries, std::ostream& errors);

// Adds the game that just ended with the bytes of its recording (already slimmed): the recording
// kept as hall-of-fame/ID.mrkrec, then the table rewritten through a temporary file and a rename,
// then the recordings of entries that left the table removed. Returns the new entry's id, or 0
// with one line on errors when it could not be added (the old table then stands as it was).
uint64_t AddToHallOfFame(HallEntry entry, const std::string& recording, std::ostream& errors);

// The table in aligned columns, best first, each with its recording's file.
void PrintHallOfFame(const std::vector<HallEntry>& entries, std::ostream& out);
