// The hall of fame: its ranking, what it keeps, its text read back or refused, and adding a game.
#include "app/hall_of_fame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "recording_format/recording_format.h"
#include "support/temp_folder.h"

namespace {

// Builds a test entry. Depth is capped at 25 while deepest keeps the value given. The seed is 1000
// plus the id, so id 7 has seed 1007. The recording is KeptRecordingName of the id, for example
// hall-of-fame/7.mrkrec.
HallEntry Entry(uint64_t id, const char* ending, int deepest, int64_t experience,
                const char* when = "2026-12-17T10:00:00Z") {
  HallEntry entry;
  entry.id = id;
  entry.name = "Hero " + std::to_string(id);
  entry.when = when;
  entry.seed = 1000 + id;
  entry.ending = ending;
  entry.depth = std::min(deepest, 25);
  entry.deepest = deepest;
  entry.experience = experience;
  entry.turns = 50;
  entry.recording = KeptRecordingName(id);
  return entry;
}

std::vector<uint64_t> Ids(const std::vector<HallEntry>& entries) {
  std::vector<uint64_t> ids;
  for (const HallEntry& entry : entries) ids.push_back(entry.id);
  return ids;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct RankCase {
  const char* rule;
  HallEntry first;  // must rank before second
  HallEntry second;
};

// Each case is checked both ways, so RanksBefore must be a strict order. The pair is also handed
// to RankAndKeep in reverse, so it has to swap them. The time test shows 23:59:59 on the 16th
// ranking before midnight on the 17th.
TEST(HallOfFame, RanksVictoryThenDepthThenExperienceThenTheEarlierGame) {
  const RankCase kCases[] = {
      {"a victory before a deeper death", Entry(1, "won", 25, 10), Entry(2, "killed", 25, 9000)},
      {"a victory before a deeper quit", Entry(3, "won", 20, 10), Entry(2, "quit", 25, 9000)},
      {"deeper before more experience", Entry(2, "quit", 8, 10), Entry(1, "killed", 7, 9000)},
      {"more experience on the same depth", Entry(2, "killed", 7, 501), Entry(1, "quit", 7, 500)},
      {"the earlier of two equal games", Entry(2, "killed", 7, 500, "2026-12-16T23:59:59Z"),
       Entry(1, "killed", 7, 500, "2026-12-17T00:00:00Z")},
      {"the lower id at the same second", Entry(1, "quit", 7, 500), Entry(2, "quit", 7, 500)},
  };
  for (const RankCase& c : kCases) {
    EXPECT_TRUE(RanksBefore(c.first, c.second)) << c.rule;
    EXPECT_FALSE(RanksBefore(c.second, c.first)) << c.rule;
    std::vector<HallEntry> entries = {c.second, c.first};
    RankAndKeep(entries);
    EXPECT_EQ(Ids(entries), (std::vector<uint64_t>{c.first.id, c.second.id})) << c.rule;
  }
}

// Experience falls as id rises, so ids 1 to 100 are the best hundred and ids 111 to 130 are the
// last twenty. Ids 101 to 110 are neither, so they are the only ones returned as dropped, in
// ranked order. The kept list is the best hundred followed by the latest twenty.
TEST(HallOfFame, KeepsTheBestHundredAndTheLastTwenty) {
  // Every later game scores less, so the last twenty are the worst and stay only as the latest.
  std::vector<HallEntry> entries;
  for (uint64_t id = 1; id <= 130; ++id) {
    entries.push_back(Entry(id, "killed", 5, 10000 - static_cast<int64_t>(id)));
  }
  const std::vector<HallEntry> dropped = RankAndKeep(entries);
  std::vector<uint64_t> expectedKept;
  for (uint64_t id = 1; id <= 100; ++id) expectedKept.push_back(id);
  for (uint64_t id = 111; id <= 130; ++id) expectedKept.push_back(id);
  EXPECT_EQ(Ids(entries), expectedKept);
  std::vector<uint64_t> expectedDropped;
  for (uint64_t id = 101; id <= 110; ++id) expectedDropped.push_back(id);
  EXPECT_EQ(Ids(dropped), expectedDropped);
}

// The table is a header line followed by one tab-separated line per entry with 14 fields: id,
// name, when, seed, ending, depth, killer, deepest, experience, turns, treasures, today, loaded,
// recording. Flags are written as 1. The tab and newline in the name become spaces, and that is
// the only change a read back shows.
TEST(HallOfFame, ATableReadsBackAsWrittenWithControlCharactersAsSpaces) {
  HallEntry odd = Entry(7, "killed", 9, 1234);
  odd.name = "Tab\there\nnew";
  odd.killer = "giant rat";
  odd.today = true;
  odd.loaded = true;
  odd.treasures = 2;
  const std::vector<HallEntry> written = {odd, Entry(3, "won", 25, 40000)};
  const std::string text = HallOfFameText(written);
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "Murkhollow hall of fame 1\n");
  EXPECT_NE(text.find("7\tTab here new\t2026-12-17T10:00:00Z\t1007\tkilled\t9\tgiant rat\t9\t1234\t"
                      "50\t2\t1\t1\thall-of-fame/7.mrkrec\n"),
            std::string::npos)
      << text;
  std::vector<HallEntry> read;
  std::string error;
  ASSERT_TRUE(ParseHallOfFame(text, read, error)) << error;
  odd.name = "Tab here new";
  EXPECT_EQ(read, (std::vector<HallEntry>{odd, written[1]}));
}

struct BadTable {
  const char* what;
  std::string text;
};

// Each bad table differs from the accepted good line by one thing. Refusals shown here: a changed
// header; a missing final newline; 13 fields; an empty line; id 0; a negative seed; an unknown
// ending; depth outside 1 to 25; deepest 2 below depth 3; 7 treasures; "yes" as a flag; a
// recording not matching the id; an impossible date or hour; and a repeated id.
TEST(HallOfFame, RefusesADamagedOrForeignTable) {
  const std::string header = "Murkhollow hall of fame 1\n";
  const std::string good =
      "4\tAnn\t2026-12-17T10:00:00Z\t99\tkilled\t3\trat\t4\t120\t80\t1\t0\t0\thall-of-fame/"
      "4.mrkrec";
  // Splits the good line on tabs, replaces the field at the given index, and rejoins it under the
  // header with a trailing newline.
  const auto with = [&](size_t field, const std::string& value) {
    std::vector<std::string> fields;
    std::stringstream in(good);
    for (std::string each; std::getline(in, each, '\t');) fields.push_back(each);
    fields[field] = value;
    std::string line;
    for (size_t at = 0; at < fields.size(); ++at) line += (at > 0 ? "\t" : "") + fields[at];
    return header + line + "\n";
  };
  std::vector<HallEntry> entries;
  std::string error;
  // The unchanged line must parse first, so each later refusal comes from the single field or line
  // changed.
  ASSERT_TRUE(ParseHallOfFame(header + good + "\n", entries, error)) << error;
  const BadTable kBad[] = {
      {"another header", "Murkhollow hall of fame 2\n" + good + "\n"},
      {"another program's file", "name,score\nAnn,120\n"},
      {"a line cut short", header + good},
      {"thirteen fields", header + good.substr(0, good.rfind('\t')) + "\n"},
      {"an empty line", header + "\n"},
      {"id 0", with(0, "0")},
      {"a negative seed", with(3, "-99")},
      {"an unknown ending", with(4, "drowned")},
      {"depth 0", with(5, "0")},
      {"depth 26", with(5, "26")},
      {"deepest above depth", with(7, "2")},
      {"seven treasures", with(10, "7")},
      {"today as yes", with(11, "yes")},
      {"another recording", with(13, "hall-of-fame/5.mrkrec")},
      {"a date that is none", with(2, "2026-02-30T10:00:00Z")},
      {"an hour that is none", with(2, "2026-12-17T24:00:00Z")},
      {"the same id twice", header + good + "\n" + good + "\n"},
  };
  for (const BadTable& bad : kBad) {
    EXPECT_FALSE(ParseHallOfFame(bad.text, entries, error)) << bad.what;
  }
}

// Stripping the pair removes the 1000 level bytes, the 100 character bytes and 8 bytes more. The
// seed and both events, with their keys and digests, survive the decode. Input that is not a
// recording is refused.
TEST(HallOfFame, AKeptRecordingLeavesOutThePairButKeepsEveryEvent) {
  Recording recording;
  recording.seed = 42;
  recording.hasLevelFile = true;
  recording.hasCharacterFile = true;
  recording.levelFile = std::string(1000, 'L');
  recording.characterFile = std::string(100, 'C');
  RecordedEvent key;
  key.key = "n";
  key.digest = {1, 2};
  RecordedEvent end;
  end.kind = RecordedEvent::kEnd;
  end.digest = {3, 4};
  recording.events = {key, end};
  std::string slim;
  std::string error;
  ASSERT_TRUE(WithoutSaveFiles(EncodeRecording(recording), slim, error)) << error;
  Recording read;
  ASSERT_TRUE(DecodeRecording(slim, read, error)) << error;
  EXPECT_FALSE(read.hasLevelFile || read.hasCharacterFile);
  EXPECT_EQ(read.seed, 42u);
  ASSERT_EQ(read.events.size(), 2u);
  EXPECT_EQ(read.events[0].key, "n");
  EXPECT_EQ(read.events[1].digest, end.digest);
  EXPECT_EQ(slim.size(), EncodeRecording(recording).size() - 1100 - 8);
  EXPECT_FALSE(WithoutSaveFiles("not a recording", slim, error));
}

// Each test runs inside its own temporary folder, so the relative hall-of-fame paths are created
// there and the folder is left in TearDown.
class HallOfFameFolder : public ::testing::Test {
 protected:
  void SetUp() override { folder = EnterTempFolder(); }
  void TearDown() override { LeaveTempFolder(folder); }
  TempFolder folder;
};

// The id passed in, 0, is replaced by the next id: 1, then 2. The won game ranks first, each
// recording is stored word for word, and the temporary table file is gone afterwards.
TEST_F(HallOfFameFolder, AGameAddedKeepsItsRecordingAndTheLatestIdsRise) {
  std::ostringstream errors;
  EXPECT_EQ(AddToHallOfFame(Entry(0, "killed", 3, 100), "first", errors), 1u);
  EXPECT_EQ(AddToHallOfFame(Entry(0, "won", 25, 50), "second", errors), 2u);
  EXPECT_EQ(errors.str(), "");
  std::vector<HallEntry> entries;
  ASSERT_TRUE(ReadHallOfFame(entries, errors));
  EXPECT_EQ(Ids(entries), (std::vector<uint64_t>{2, 1}));
  EXPECT_EQ(ReadText("hall-of-fame/1.mrkrec"), "first");
  EXPECT_EQ(ReadText("hall-of-fame/2.mrkrec"), "second");
  EXPECT_FALSE(std::filesystem::exists(kHallOfFameTemporary));
}

// The 120 equal entries rank by id. Adding game 121 keeps ids 1 to 100 as the best hundred and ids
// 102 to 121 as the last twenty. Id 101 drops out, and its recording file is deleted with it.
TEST_F(HallOfFameFolder, ARecordingGoesWithItsEntry) {
  std::vector<HallEntry> full;
  for (uint64_t id = 1; id <= 120; ++id) full.push_back(Entry(id, "killed", 5, 1000));
  std::filesystem::create_directory(kHallOfFameFolder);
  // A recording file is written for every entry, so the deletion of exactly one can be seen.
  for (const HallEntry& entry : full) std::ofstream(entry.recording) << "keys";
  std::ofstream(kHallOfFameFile) << HallOfFameText(full);
  // A poor game: it stays as one of the last twenty, so id 101, now neither among the best hundred
  // nor the last twenty, goes with its recording.
  std::ostringstream errors;
  EXPECT_EQ(AddToHallOfFame(Entry(0, "killed", 1, 0), "poor", errors), 121u);
  std::vector<HallEntry> entries;
  ASSERT_TRUE(ReadHallOfFame(entries, errors));
  EXPECT_EQ(entries.size(), 120u);
  EXPECT_EQ(entries.back().id, 121u);
  EXPECT_FALSE(std::filesystem::exists(KeptRecordingName(101)));
  EXPECT_TRUE(std::filesystem::exists(KeptRecordingName(100)));
  EXPECT_TRUE(std::filesystem::exists(KeptRecordingName(102)));
  EXPECT_TRUE(std::filesystem::exists(KeptRecordingName(121)));
}

TEST_F(HallOfFameFolder, ADamagedTableIsSetAsideWithALineAndANewOneStarts) {
  const std::string damaged = "Murkhollow hall of fame 1\n1\tAnn\tgarbage\n";
  std::ofstream(kHallOfFameFile) << damaged;
  std::ostringstream errors;
  EXPECT_EQ(AddToHallOfFame(Entry(0, "quit", 2, 10), "rec", errors), 1u);
  EXPECT_EQ(errors.str(),
            "Murkhollow: hall-of-fame.txt is damaged or not a hall of fame (line 2 is not an "
            "entry); it is kept as hall-of-fame.txt.damaged and a new table starts\n");
  EXPECT_EQ(ReadText(kHallOfFameSetAside), damaged);
  std::vector<HallEntry> entries;
  ASSERT_TRUE(ReadHallOfFame(entries, errors));
  EXPECT_EQ(Ids(entries), (std::vector<uint64_t>{1}));
}

// Three rows are expected: a heading, then one row per entry in the order given. The killed row
// uses depth 11, not deepest 12, and shows the killer and the today marker. Each row ends with its
// recording path, and the heading's When column lines up with the dates.
TEST_F(HallOfFameFolder, PrintsAlignedColumnsWithEachRecording) {
  HallEntry killed = Entry(1, "killed", 12, 1234);
  killed.depth = 11;
  killed.killer = "cave bear";
  killed.today = true;
  HallEntry won = Entry(2, "won", 25, 98765);
  won.depth = 1;
  won.treasures = 6;
  std::ostringstream out;
  PrintHallOfFame({won, killed}, out);
  std::istringstream lines(out.str());
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 3u) << out.str();
  EXPECT_NE(rows[1].find("won"), std::string::npos);
  EXPECT_NE(rows[2].find("killed on depth 11 by cave bear"), std::string::npos);
  EXPECT_NE(rows[2].find("today"), std::string::npos);
  EXPECT_TRUE(rows[1].ends_with("hall-of-fame/2.mrkrec"));
  EXPECT_TRUE(rows[2].ends_with("hall-of-fame/1.mrkrec"));
  // Each column starts at the same place on every row.
  EXPECT_EQ(rows[0].find("When"), rows[1].find("2026-"));
  EXPECT_EQ(rows[1].find("hall-of-fame/"), rows[2].find("hall-of-fame/"));
  EXPECT_EQ(rows[1].find("2026-"), rows[2].find("2026-"));
}

}  // namespace
