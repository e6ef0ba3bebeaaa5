// Recording a game and replaying it in the same program: same keys between the same waits, the
// same records, and a tampered or cut recording found out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/replay_run.h"
#include "core/records.h"
#include "platform/headless/headless.h"
#include "presentation/movement_keys.h"
#include "recording/recorder.h"
#include "recording_format/recording_format.h"
#include "saves/save_load.h"
#include "shell/start_up.h"
#include "support/fixtures.h"
#include "support/scenario.h"
#include "support/temp_folder.h"

namespace {

constexpr uint64_t kSeed = 4242;
const std::string kPause = kHeadlessPause;

// A new character walking about, with keys typed ahead that the full map and the help page
// throw away, a save and a load, ended by the window's close button (the keys run out).
const std::vector<std::string> kGame = {
    " ",      "n",       kKeyEnter, kKeyEnter, kPause, "T",      "o", "b",    kKeyEnter,
    kPause,   kKeyRight, kPause,    kKeyDown,  kPause, "x",      "s", "s",    kPause,
    kKeyLeft, kPause,    "?",       kPause,    " ",    kPause,   "W", kPause, kKeyUp,
    kPause,   kKeyUp,    kPause,    "R",       kPause, kKeyRight};

struct Played {
  RecordsDigest end;
  std::string recording;
};

class ReplayTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    folder = EnterTempFolder();
  }
  void TearDown() override { LeaveTempFolder(folder); }

  // Plays the keys as the real program would, recorded.
  Played Record(const std::vector<std::string>& keys) {
    StartTestAfresh();
    HeadlessPushKeys(keys);
    StartProgram(kSeed, true);
    StartRecording(kRecordingFile, kPreviousRecordingFile, kSeed);
    EXPECT_THROW(RunFromTitle(), ProgramEnded);
    FinishRecording();
    std::ifstream in(kRecordingFile, std::ios::binary);
    return {DigestOfRecords(), {std::istreambuf_iterator<char>(in), {}}};
  }

  ReplayResult Replay(const std::string& bytes) {
    Recording recording;
    std::string error;
    EXPECT_TRUE(DecodeRecording(bytes, recording, error)) << error;
    StartTestAfresh();
    EXPECT_TRUE(StartReplayedProgram(recording, false, error)) << error;
    EXPECT_THROW(RunFromTitle(), ProgramEnded);
    return FinishReplay();
  }

  TempFolder folder;
};

TEST_F(ReplayTest, ReplaysToTheSameRecordsAndEnding) {
  const Played played = Record(kGame);
  ASSERT_GT(level.depth, 0);
  const ReplayResult result = Replay(played.recording);
  EXPECT_EQ(result.divergence, "");
  EXPECT_EQ(result.ending, "quit");
  EXPECT_EQ(DigestOfRecords(), played.end);
  // Every key the game took: the flushed ones too, and none the headless queue still held.
  EXPECT_EQ(result.keys, std::count_if(kGame.begin(), kGame.end(),
                                       [](const std::string& key) { return key != kPause; }));
}

TEST_F(ReplayTest, KeepsThePreviousRecordingAndStartsFromTheSavedGameFound) {
  const Played first = Record(kGame);  // leaves a saved game in the folder
  // The second run loads it from the menu: the recording carries the files it found.
  const Played second = Record({" ", "l", kPause, kKeyLeft, kPause, kKeyLeft, kPause, "Q"});
  std::ifstream previous(kPreviousRecordingFile, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(previous), {}), first.recording);
  std::filesystem::remove(kLevelFile);
  std::filesystem::remove(kCharacterFile);
  const ReplayResult result = Replay(second.recording);
  EXPECT_EQ(result.divergence, "");
  EXPECT_EQ(DigestOfRecords(), second.end);
}

TEST_F(ReplayTest, FindsTheKeyWhereAChangedRecordingPartsFromTheGame) {
  const Played played = Record(kGame);
  Recording changed;
  std::string error;
  ASSERT_TRUE(DecodeRecording(played.recording, changed, error)) << error;
  // The first step right becomes a step left: the records differ before the next key.
  const auto right = std::ranges::find_if(changed.events, [](const RecordedEvent& event) {
    return event.kind == RecordedEvent::kKey && event.key == kKeyRight;
  });
  ASSERT_NE(right, changed.events.end());
  right->key = kKeyLeft;
  EXPECT_NE(Replay(EncodeRecording(changed)).divergence.find("before key 10,"), std::string::npos);
}

TEST_F(ReplayTest, ACutRecordingRunsOutOfKeysWithoutPartingFromTheGame) {
  const Played played = Record(kGame);
  Recording recording;
  std::string error;
  ASSERT_TRUE(DecodeRecording(played.recording, recording, error));
  recording.events.resize(12);
  const ReplayResult result = Replay(EncodeRecording(recording));
  EXPECT_EQ(result.ending, "out of keys");
  EXPECT_EQ(result.divergence, "");
}

TEST_F(ReplayTest, ADiskThatFailsEndsTheRecordingWithOneLineAndNeverTheGame) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to write to";
  StartTestAfresh();
  HeadlessPushKeys(kGame);
  StartProgram(kSeed, true);
  testing::internal::CaptureStderr();
  StartRecording("/dev/full", "", kSeed);
  EXPECT_THROW(RunFromTitle(), ProgramEnded);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(IsRecording());
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(HeadlessKeysLeft(), 0);  // the whole game was played
}

}  // namespace
