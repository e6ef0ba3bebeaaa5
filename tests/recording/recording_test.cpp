// The command line and the recording file: what is accepted, and every way a file is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/options.h"
#include "recording_format/recording_format.h"

namespace {

TEST(OptionsTest, AcceptsTheKnownOptionsAndRefusesEverythingElse) {
  struct Case {
    std::vector<std::string> arguments;
    bool accepted;
    uint64_t seed;
    std::string replay;
    // The switches set, in this order: help, version, headless, check.
    std::string switches = "";
    std::string exportSave = "";
    std::string importSave = "";
  };
  // The cases cover many seed forms. 18446744073709551615 is the largest uint64_t and is accepted;
  // one more is refused, as are negative seeds, seeds with trailing characters and empty seeds.
  // headless and check are accepted only with replay, and seed and replay exclude each other.
  // export-save and import-save exclude each other, seed, replay and headless. Unknown options and
  // bare values are refused.
  const Case cases[] = {
      {{}, true, 0, ""},
      {{"--seed", "7"}, true, 7, ""},
      {{"--seed", "18446744073709551615"}, true, 18446744073709551615ull, ""},
      {{"--replay", "a.mrkrec"}, true, 0, "a.mrkrec"},
      {{"--replay", "a.mrkrec", "--headless"}, true, 0, "a.mrkrec", "headless"},
      {{"--headless", "--check", "--replay", "a.mrkrec"}, true, 0, "a.mrkrec", "headless check"},
      {{"--help"}, true, 0, "", "help"},
      {{"--version"}, true, 0, "", "version"},
      {{"--seed"}, false, 0, ""},
      {{"--seed", "18446744073709551616"}, false, 0, ""},
      {{"--seed", "-1"}, false, 0, ""},
      {{"--seed", "7x"}, false, 0, ""},
      {{"--seed", ""}, false, 0, ""},
      {{"--replay"}, false, 0, ""},
      {{"--replay", ""}, false, 0, ""},
      {{"--headless"}, false, 0, ""},
      {{"--replay", "a", "--check"}, false, 0, ""},
      {{"--seed", "1", "--replay", "a"}, false, 0, ""},
      {{"--export-save", "a.mrksave"}, true, 0, "", "", "a.mrksave"},
      {{"--import-save", "b.mrksave"}, true, 0, "", "", "", "b.mrksave"},
      {{"--export-save"}, false, 0, ""},
      {{"--import-save", ""}, false, 0, ""},
      {{"--export-save", "a", "--import-save", "b"}, false, 0, ""},
      {{"--import-save", "b", "--seed", "1"}, false, 0, ""},
      {{"--export-save", "a", "--replay", "r"}, false, 0, ""},
      {{"--import-save", "b", "--headless"}, false, 0, ""},
      {{"--frobnicate"}, false, 0, ""},
      {{"7"}, false, 0, ""},
  };
  for (const Case& test : cases) {
    Options options;
    std::string error;
    const bool accepted = ParseOptions(test.arguments, options, error);
    std::string line;
    for (const std::string& argument : test.arguments) line += argument + " ";
    SCOPED_TRACE(line);
    EXPECT_EQ(accepted, test.accepted);
    // The check expects an error message exactly when the line is refused, and never more than one
    // line of it.
    EXPECT_EQ(error.empty(), test.accepted);
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // The parsed options are not checked after a refusal.
    if (!accepted) continue;
    EXPECT_EQ(options.seed, test.seed);
    EXPECT_EQ(options.replayFile, test.replay);
    EXPECT_EQ(options.exportSaveFile, test.exportSave);
    EXPECT_EQ(options.importSaveFile, test.importSave);
    std::string switches;
    // The set switches are joined in a fixed order, so they compare with the expected case as one
    // string.
    for (const auto& [set, name] : {std::pair{options.help, "help"},
                                    {options.version, "version"},
                                    {options.headless, "headless"},
                                    {options.check, "check"}}) {
      if (set) switches += std::string(switches.empty() ? "" : " ") + name;
    }
    EXPECT_EQ(switches, test.switches);
  }
}

// The launchers run the game in its own folder; a file the player names is where the player was.
TEST(OptionsTest, RelativeFilesAreFoundInTheFolderTheCommandStartedIn) {
  struct Case {
    std::string startFolder;
    std::string file;
    std::string found;
  };
  // A relative name is joined onto an absolute start folder as it stands, keeping "saves/.."
  // unchanged. An absolute name is kept. An empty or relative start folder leaves the name as
  // given.
  const Case cases[] = {
      {"/home/player", "game.mrksave", "/home/player/game.mrksave"},
      {"/home/player", "saves/../game.mrksave", "/home/player/saves/../game.mrksave"},
      {"/home/player", "/tmp/game.mrksave", "/tmp/game.mrksave"},
      {"", "game.mrksave", "game.mrksave"},
      {"not/absolute", "game.mrksave", "game.mrksave"},
  };
  // A pointer to member runs the same cases over all three file options.
  for (std::string Options::*file :
       {&Options::replayFile, &Options::exportSaveFile, &Options::importSaveFile}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(test.startFolder + " " + test.file);
      Options options;
      options.*file = test.file;
      ResolveFilesFrom(test.startFolder, options);
      EXPECT_EQ(options.*file, test.found);
    }
  }
}

RecordedEvent Key(const std::string& key, uint64_t digest) {
  RecordedEvent event;
  event.kind = RecordedEvent::kKey;
  event.key = key;
  // The two halves of the digest differ, so a read that mixed them up would not compare equal.
  event.digest = {digest, digest + 1};
  return event;
}

RecordedEvent Counted(RecordedEvent::Kind kind, uint32_t count) {
  RecordedEvent event;
  event.kind = kind;
  event.count = count;
  return event;
}

Recording Sample() {
  Recording recording;
  recording.gameVersion = "1.0";
  recording.seed = 0x0123456789ABCDEFull;
  recording.soundAvailable = true;
  recording.hasCharacterFile = true;
  // The explicit length of 8 keeps the two trailing NULs in the string, and the round trip must
  // keep them too.
  recording.characterFile = std::string("Tamsin\0\0", 8);
  // The two-byte key begins with \xff, the byte that the lone extended-key case below puts on its
  // own.
  recording.events = {Key(" ", 1), Counted(RecordedEvent::kEmpty, 3), Key("\xffM", 2),
                      Counted(RecordedEvent::kQuit, 2)};
  RecordedEvent end;
  end.kind = RecordedEvent::kEnd;
  end.digest = {5, 6};
  recording.events.push_back(end);
  return recording;
}

TEST(RecordingFileTest, ReadsBackWhatWasWrittenWithAndWithoutDigestsBeforeKeys) {
  for (bool keyDigests : {true, false}) {
    Recording written = Sample();
    written.keyDigests = keyDigests;
    // Events 0 and 2 are the two keys. Without key digests they are written with empty digests, so
    // they compare equal with what is read back.
    if (!keyDigests) written.events[0].digest = written.events[2].digest = {};
    Recording read;
    std::string error;
    ASSERT_TRUE(DecodeRecording(EncodeRecording(written), read, error)) << error;
    EXPECT_EQ(read.gameVersion, "1.0");
    EXPECT_EQ(read.seed, written.seed);
    EXPECT_TRUE(read.soundAvailable);
    EXPECT_EQ(read.keyDigests, keyDigests);
    // Sample never sets hasLevelFile, so it must read back false.
    EXPECT_FALSE(read.hasLevelFile);
    EXPECT_EQ(read.characterFile, written.characterFile);
    ASSERT_EQ(read.events.size(), written.events.size());
    for (size_t i = 0; i < read.events.size(); ++i) {
      EXPECT_EQ(read.events[i].kind, written.events[i].kind);
      EXPECT_EQ(read.events[i].key, written.events[i].key);
      EXPECT_EQ(read.events[i].count, written.events[i].count);
      EXPECT_EQ(read.events[i].digest, written.events[i].digest);
    }
  }
}

// A recording cut by a crash ends after a whole event and still plays; a cut anywhere else is
// damage, refused with one line.
TEST(RecordingFileTest, EveryCutIsReadAsFarAsItIsWholeOrRefused) {
  const Recording sample = Sample();
  const std::string bytes = EncodeRecording(sample);
  // This holds each length at which the bytes end after the header or after a whole event, built
  // up by adding each event's encoded size.
  std::vector<size_t> wholeEnds = {EncodeHeader(sample).size()};
  for (const RecordedEvent& event : sample.events) {
    wholeEnds.push_back(wholeEnds.back() + EncodeEvent(event, true).size());
  }
  // Every prefix shorter than the full encoding is tried, including the empty one. Only the
  // prefixes ending on an entry of wholeEnds may be accepted.
  for (size_t length = 0; length < bytes.size(); ++length) {
    Recording read;
    std::string error;
    const bool accepted = DecodeRecording(bytes.substr(0, length), read, error);
    const bool whole = std::find(wholeEnds.begin(), wholeEnds.end(), length) != wholeEnds.end();
    EXPECT_EQ(accepted, whole) << "cut at " << length;
    if (!accepted) {
      EXPECT_EQ(error.find('\n'), std::string::npos);
    }
  }
}

TEST(RecordingFileTest, RefusesDamageAndNewerFormats) {
  const std::string good = EncodeRecording(Sample());
  const size_t header = EncodeHeader(Sample()).size();
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;
  };
  std::string newer = good;
  // Byte 6 holds the format number: 2 is refused as newer and 0 as damaged.
  newer[6] = 2;
  std::string zeroFormat = good;
  zeroFormat[6] = 0;
  std::string badMagic = good;
  badMagic[0] = 'm';
  std::string unknownEvent = good;
  // The first byte after the header starts the first event, and 'X' there is the unknown-event
  // case.
  unknownEvent[header] = 'X';
  std::string loneExtendedKey = good;
  loneExtendedKey[header + 2] = '\xff';
  std::string noEmptyTakes = good;
  // These two offsets fall inside the empty-run event that follows the first key, and the cases
  // below name what each changed byte breaks.
  noEmptyTakes[header + EncodeEvent(Key(" ", 1), true).size() + 1] = 0;
  std::string hugeCount = good;
  hugeCount[header + EncodeEvent(Key(" ", 1), true).size() + 4] = '\x7f';
  std::string soundTwo = good;
  // The byte at this offset and the one after it are the sound and digest flags, as the cases
  // below name them.
  soundTwo[6 + 2 + 4 + 8] = 2;
  std::string digestsTwo = good;
  digestsTwo[6 + 2 + 4 + 8 + 1] = 2;
  // Each damaged input must be refused with a message containing the given phrase. Appending a key
  // after the end event counts as damage, and empty input is read as not a recording.
  const Case cases[] = {
      {"newer format", newer, "newer"},
      {"format 0", zeroFormat, "damaged"},
      {"not a recording", badMagic, "not a Murkhollow recording"},
      {"an unknown event", unknownEvent, "damaged"},
      {"a lone extended-key code", loneExtendedKey, "damaged"},
      {"a run of no empty takes", noEmptyTakes, "damaged"},
      {"a count no wait gives", hugeCount, "damaged"},
      {"a sound flag of 2", soundTwo, "damaged"},
      {"a digest flag of 2", digestsTwo, "damaged"},
      {"events past the end", good + EncodeEvent(Key("a", 1), true), "past the end"},
      {"nothing", "", "not a Murkhollow recording"},
  };
  for (const Case& test : cases) {
    Recording read;
    std::string error;
    EXPECT_FALSE(DecodeRecording(test.bytes, read, error)) << test.what;
    EXPECT_NE(error.find(test.says), std::string::npos) << test.what << ": " << error;
  }
}

}  // namespace
