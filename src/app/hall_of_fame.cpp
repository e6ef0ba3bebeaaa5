// The table of past games: its ranking, its text, and writing it as safely as the saved pair.
#include "app/hall_of_fame.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

#include "app/todays_dungeon.h"
#include "saves/save_files.h"

namespace {

// Far more than 120 lines of a table ever hold; anything longer is not one.
constexpr std::streamsize kLargestTable = 1 << 20;
// Bounds that a line read back must meet: depth 1 to kDeepestDepth and treasures 0 to
// kTreasureCount.
constexpr int kDeepestDepth = 25;
constexpr int kTreasureCount = 6;
// The only words an ending column may hold.
constexpr const char* kEndings[] = {"killed", "won", "quit"};

// Only plain decimal digits pass, at most 20 of them, so a sign, a space or an empty field is
// refused. strtoull then sets errno for a 20-digit value above the uint64_t range, for example
// 99999999999999999999.
bool ParseNumber(const std::string& text, uint64_t& value) {
  if (text.empty() || text.size() > 20 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  errno = 0;
  char* end = nullptr;
  value = std::strtoull(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}

// A leading minus is taken off and the rest is read as unsigned. Magnitudes above INT64_MAX are
// refused, so the lowest value that can be read is -INT64_MAX. The result must lie within low and
// high, both included.
bool ParseInRange(const std::string& text, int64_t low, int64_t high, int64_t& value) {
  uint64_t magnitude = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!ParseNumber(negative ? text.substr(1) : text, magnitude) || magnitude > INT64_MAX) {
    return false;
  }
  value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return value >= low && value <= high;
}

// The range check runs before the cast, so the cast only ever sees a value within low and high.
template <typename Number>
bool ReadInRange(const std::string& text, int64_t low, int64_t high, Number& field) {
  int64_t value = 0;
  if (!ParseInRange(text, low, high, value)) return false;
  field = static_cast<Number>(value);
  return true;
}

// The text must be exactly 20 characters and start with a date IsDate accepts. It needs a digit
// wherever the shape has 0 and the same punctuation elsewhere. Hours must be under 24 and the tens
// of minutes and seconds under 6: 23:59:59 passes and 24:00:00 fails.
bool IsTime(const std::string& text) {
  static const std::string kShape = "0000-00-00T00:00:00Z";
  if (text.size() != kShape.size() || !IsDate(text.substr(0, 10))) return false;
  for (size_t at = 10; at < text.size(); ++at) {
    const bool digit = text[at] >= '0' && text[at] <= '9';
    if (kShape[at] == '0' ? !digit : text[at] != kShape[at]) return false;
  }
  return text.compare(11, 2, "24") < 0 && text[14] < '6' && text[17] < '6';
}

// Refuses any byte below 0x20 and 0x7F. That includes the tab and the newline, which would split a
// field or a line.
bool IsPlainText(const std::string& text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// A name or a killer as one field of the table: control characters become spaces, and bytes
// beyond ASCII a question mark, so the line stays one line of valid UTF-8.
std::string FieldText(const std::string& text) {
  // Writing through this keeps every name and killer acceptable to IsPlainText, so a table this
  // code writes parses back.
  std::string out = text;
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
    if (byte >= 0x80) c = '?';
  }
  return out;
}

// One column of the table: how it is written and how it is read back.
struct Field {
  // write gives a column's text for an entry. read stores the text into the entry and returns
  // false when the column is not acceptable.
  std::string (*write)(const HallEntry& entry);
  bool (*read)(const std::string& text, HallEntry& entry);
};

// The columns run in line order: id, name, when, seed, ending, depth, killer, deepest, experience,
// turns, treasures, today, loaded, recording. Reading depends on this order: deepest is checked
// against depth, and recording against id, both read earlier in the line.
const Field kFields[] = {
    {[](const HallEntry& e) { return std::to_string(e.id); },
     [](const std::string& t, HallEntry& e) { return ParseNumber(t, e.id) && e.id > 0; }},
    {[](const HallEntry& e) { return FieldText(e.name); },
     [](const std::string& t, HallEntry& e) {
       // The text is stored before it is checked. When a check fails the entry is never pushed, so
       // the stored text goes nowhere.
       e.name = t;
       return IsPlainText(t);
     }},
    {[](const HallEntry& e) { return e.when; },
     [](const std::string& t, HallEntry& e) {
       e.when = t;
       return IsTime(t);
     }},
    {[](const HallEntry& e) { return std::to_string(e.seed); },
     [](const std::string& t, HallEntry& e) { return ParseNumber(t, e.seed); }},
    {[](const HallEntry& e) { return e.ending; },
     [](const std::string& t, HallEntry& e) {
       e.ending = t;
       return std::find(std::begin(kEndings), std::end(kEndings), t) != std::end(kEndings);
     }},
    {[](const HallEntry& e) { return std::to_string(e.depth); },
     [](const std::string& t, HallEntry& e) { return ReadInRange(t, 1, kDeepestDepth, e.depth); }},
    {[](const HallEntry& e) { return FieldText(e.killer); },
     [](const std::string& t, HallEntry& e) {
       e.killer = t;
       return IsPlainText(t);
     }},
    {[](const HallEntry& e) { return std::to_string(e.deepest); },
     [](const std::string& t, HallEntry& e) {
       // deepest may not be below this entry's own depth, nor above kDeepestDepth.
       return ReadInRange(t, e.depth, kDeepestDepth, e.deepest);
     }},
    {[](const HallEntry& e) { return std::to_string(e.experience); },
     [](const std::string& t, HallEntry& e) {
       // experience is an int64_t field, but it is read back only within the 32-bit range.
       return ReadInRange(t, INT32_MIN, INT32_MAX, e.experience);
     }},
    {[](const HallEntry& e) { return std::to_string(e.turns); },
     [](const std::string& t, HallEntry& e) { return ReadInRange(t, 0, INT64_MAX, e.turns); }},
    {[](const HallEntry& e) { return std::to_string(e.treasures); },
     [](const std::string& t, HallEntry& e) {
       return ReadInRange(t, 0, kTreasureCount, e.treasures);
     }},
    {[](const HallEntry& e) { return std::string(e.today ? "1" : "0"); },
     [](const std::string& t, HallEntry& e) { return ReadInRange(t, 0, 1, e.today); }},
    {[](const HallEntry& e) { return std::string(e.loaded ? "1" : "0"); },
     [](const std::string& t, HallEntry& e) { return ReadInRange(t, 0, 1, e.loaded); }},
    {[](const HallEntry& e) { return e.recording; },
     [](const std::string& t, HallEntry& e) {
       e.recording = t;
       // A line must name exactly the file its id gives. AddToHallOfFame later removes dropped
       // recordings by this name.
       return t == KeptRecordingName(e.id);
     }},
};

// Every tab splits and empty fields are kept, so n tabs give n+1 fields and an empty line gives
// one empty field.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

bool ParseLine(const std::string& line, HallEntry& entry) {
  const std::vector<std::string> fields = SplitTabs(line);
  // The field count must equal the 14 columns, so one tab too many or too few rejects the line.
  if (fields.size() != std::size(kFields)) return false;
  for (size_t at = 0; at < fields.size(); ++at) {
    if (!kFields[at].read(fields[at], entry)) return false;
  }
  return true;
}

// The text goes to the temporary file, the folder is flushed, and a rename puts it over the table.
// If any of these steps fails, the temporary file is removed and the old table stands. A failure
// of the last flush is reported after the rename, when the new table is already in place.
bool WriteTable(const std::vector<HallEntry>& entries) {
  const std::string text = HallOfFameText(entries);
  if (!WriteWholeFile(kHallOfFameTemporary, text.data(), text.size()) || !FlushFolder() ||
      saveFileCalls.renameFile(kHallOfFameTemporary, kHallOfFameFile) != 0) {
    saveFileCalls.removeFile(kHallOfFameTemporary);
    return false;
  }
  return FlushFolder();
}

// A won game shows only "won". Any other game shows its ending and depth, plus the killer when
// known, for example "killed on depth 7 by a trap".
std::string EndingText(const HallEntry& entry) {
  if (entry.ending == "won") return "won";
  std::string text = entry.ending + " on depth " + std::to_string(entry.depth);
  if (!entry.killer.empty()) text += " by " + entry.killer;
  return text;
}

}  // namespace

// Each test falls through only on a tie. The fixed-width UTC time sorts correctly as text, so the
// earlier game wins. The id settles any remaining tie, so entries with distinct ids never compare
// equal, as std::sort needs.
bool RanksBefore(const HallEntry& a, const HallEntry& b) {
  const bool aWon = a.ending == "won";
  const bool bWon = b.ending == "won";
  if (aWon != bWon) return aWon;
  if (a.deepest != b.deepest) return a.deepest > b.deepest;
  if (a.experience != b.experience) return a.experience > b.experience;
  if (a.when != b.when) return a.when < b.when;
  return a.id < b.id;
}

// The ids are sorted largest first. With more than kLatestKept entries, the cut is the
// kLatestKept-th largest id. With 150 entries, the best 100 by rank stay, plus any of the 20
// newest ids outside them, so at most 120 remain. With 20 entries or fewer the cut is 0, and all
// of them stay.
std::vector<HallEntry> RankAndKeep(std::vector<HallEntry>& entries) {
  std::vector<uint64_t> ids;
  for (const HallEntry& entry : entries) ids.push_back(entry.id);
  std::sort(ids.begin(), ids.end(), std::greater<>());
  const uint64_t latestKeptFrom = ids.size() > kLatestKept ? ids[kLatestKept - 1] : 0;
  std::sort(entries.begin(), entries.end(), RanksBefore);
  std::vector<HallEntry> kept;
  std::vector<HallEntry> dropped;
  for (size_t rank = 0; rank < entries.size(); ++rank) {
    const bool keep = rank < kBestKept || entries[rank].id >= latestKeptFrom;
    (keep ? kept : dropped).push_back(std::move(entries[rank]));
  }
  entries = std::move(kept);
  return dropped;
}

std::string HallOfFameText(const std::vector<HallEntry>& entries) {
  // The header line comes first. Each entry is then one tab-separated line in kFields order with a
  // closing newline, so the text always ends in one.
  std::string text = std::string(kHallOfFameHeader) + "\n";
  for (const HallEntry& entry : entries) {
    for (size_t at = 0; at < std::size(kFields); ++at) {
      if (at > 0) text += '\t';
      text += kFields[at].write(entry);
    }
    text += '\n';
  }
  return text;
}

bool ParseHallOfFame(const std::string& text, std::vector<HallEntry>& entries, std::string& error) {
  entries.clear();
  const std::string header = std::string(kHallOfFameHeader) + "\n";
  // A text without the header, or shorter than it, fails here. So the back() below always has a
  // character to read.
  if (text.compare(0, header.size(), header) != 0) {
    error = "its first line is not \"" + std::string(kHallOfFameHeader) + "\"";
    return false;
  }
  if (text.back() != '\n') {
    error = "it is cut short";
    return false;
  }
  // A repeated id rejects the whole table, because each id names its own recording file.
  std::set<uint64_t> ids;
  std::istringstream lines(text.substr(header.size()));
  std::string line;
  for (int number = 2; std::getline(lines, line); ++number) {
    HallEntry entry;
    if (!ParseLine(line, entry) || !ids.insert(entry.id).second) {
      error = "line " + std::to_string(number) + " is not an entry";
      return false;
    }
    entries.push_back(std::move(entry));
  }
  return true;
}

// The path is relative to the working folder: id 12 gives hall-of-fame/12.mrkrec.
std::string KeptRecordingName(uint64_t id) {
  return std::string(kHallOfFameFolder) + "/" + std::to_string(id) + ".mrkrec";
}

bool ReadHallOfFame(std::vector<HallEntry>& entries, std::ostream& errors) {
  entries.clear();
  // A missing table is no error. The caller gets an empty list and a new table begins.
  if (!FileExists(kHallOfFameFile)) return true;
  std::ifstream in(kHallOfFameFile, std::ios::binary);
  // One byte more than the limit is read, so a longer file shows up as more than kLargestTable
  // bytes and is refused with the preset error.
  std::string text(static_cast<size_t>(kLargestTable) + 1, '\0');
  in.read(text.data(), kLargestTable + 1);
  // A short read sets only eof and fail, so only a file that did not open or a real read error
  // gets here.
  if (in.bad() || !in.is_open()) {
    errors << "Murkhollow: cannot read " << kHallOfFameFile << ": " << std::strerror(errno)
           << "; this game is left out of it\n";
    return false;
  }
  text.resize(static_cast<size_t>(in.gcount()));
  std::string error = "it is far too long";
  if (text.size() <= static_cast<size_t>(kLargestTable) && ParseHallOfFame(text, entries, error)) {
    return true;
  }
  entries.clear();
  // One copy is set aside: the latest replaces an earlier one, whose line was already said when
  // it was set aside, so a folder never fills with damaged tables.
  const bool setAside = saveFileCalls.renameFile(kHallOfFameFile, kHallOfFameSetAside) == 0;
  if (!setAside) {
    errors << "Murkhollow: " << kHallOfFameFile << " is damaged (" << error
           << ") and could not be set aside; this game is left out of it\n";
    return false;
  }
  FlushFolder();
  errors << "Murkhollow: " << kHallOfFameFile << " is damaged or not a hall of fame (" << error
         << "); it is kept as " << kHallOfFameSetAside << " and a new table starts\n";
  return true;
}

// RankAndKeep always keeps the newest ids, so the largest id stays in the table and each new id is
// above every listed one. An empty table starts again at 1.
uint64_t AddToHallOfFame(HallEntry entry, const std::string& recording, std::ostream& errors) {
  std::vector<HallEntry> entries;
  if (!ReadHallOfFame(entries, errors)) return 0;
  uint64_t largest = 0;
  for (const HallEntry& each : entries) largest = std::max(largest, each.id);
  entry.id = largest + 1;
  entry.recording = KeptRecordingName(entry.id);
  entries.push_back(entry);
  // Ranking happens before any write. The dropped recordings are removed only once the new table
  // is in place.
  const std::vector<HallEntry> dropped = RankAndKeep(entries);
  // The recording is in place before the table names it, so no entry ever lacks its recording;
  // one left by a write cut short belongs to no entry and the next game of that id replaces it.
  const bool folderThere = mkdir(kHallOfFameFolder, 0755) == 0 || errno == EEXIST;
  // mkdir failing with EEXIST still counts as the folder being there.
  if (!folderThere ||
      !WriteWholeFile(entry.recording.c_str(), recording.data(), recording.size()) ||
      !FlushFolder(kHallOfFameFolder) || !FlushFolder() || !WriteTable(entries)) {
    errors << "Murkhollow: this game could not be added to " << kHallOfFameFile << ": "
           << std::strerror(errno) << "\n";
    return 0;
  }
  // Failed removals are ignored. A leftover file belongs to no entry.
  for (const HallEntry& gone : dropped) saveFileCalls.removeFile(gone.recording.c_str());
  if (!dropped.empty()) FlushFolder(kHallOfFameFolder);
  return entry.id;
}

void PrintHallOfFame(const std::vector<HallEntry>& entries, std::ostream& out) {
  if (entries.empty()) {
    out << "The hall of fame is empty: no game has ended yet.\n";
    return;
  }
  // There are eleven columns. The unnamed tenth holds the marks, such as "today, loaded" when both
  // are set.
  const std::vector<std::string> heads = {"#",          "Name",  "Ending",    "Deepest",
                                          "Experience", "Turns", "Treasures", "When",
                                          "Seed",       "",      "Recording"};
  std::vector<std::vector<std::string>> rows = {heads};
  for (size_t rank = 0; rank < entries.size(); ++rank) {
    const HallEntry& e = entries[rank];
    std::string marks = e.today ? "today" : "";
    if (e.loaded) marks += marks.empty() ? "loaded" : ", loaded";
    rows.push_back({std::to_string(rank + 1), e.name, EndingText(e), std::to_string(e.deepest),
                    std::to_string(e.experience), std::to_string(e.turns),
                    std::to_string(e.treasures) + "/6", e.when, std::to_string(e.seed), marks,
                    e.recording});
  }
  // Each column is as wide as its widest cell, header included, measured in bytes.
  std::vector<size_t> widths(heads.size(), 0);
  for (const auto& row : rows) {
    for (size_t at = 0; at < row.size(); ++at) widths[at] = std::max(widths[at], row[at].size());
  }
  // Numbers line up on the right, words on the left.
  const std::set<size_t> numeric = {0, 3, 4, 5, 6, 8};
  for (const auto& row : rows) {
    std::string line;
    for (size_t at = 0; at < row.size(); ++at) {
      std::ostringstream cell;
      cell << (numeric.count(at) != 0 ? std::right : std::left)
           << std::setw(static_cast<int>(widths[at])) << row[at];
      line += (at > 0 ? "  " : "") + cell.str();
    }
    // Trailing spaces from the left-aligned last columns are cut, so each line ends at its last
    // visible character.
    out << line.substr(0, line.find_last_not_of(' ') + 1) << "\n";
  }
}
