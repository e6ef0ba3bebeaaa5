// The --replay program: the recording read from its file, played in a folder of the replay's own,
// and how it ended told on standard output or to the viewer.
#include "app/replay_run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio/sound.h"
#include "core/program_end.h"
#include "core/records.h"
#include "platform/platform.h"
#include "recording/replay.h"
#include "saves/save_load.h"
#include "shell/start_up.h"

namespace {

// A recording bigger than this is not one the game wrote (a long game takes a few megabytes).
constexpr std::uintmax_t kLargestRecording = 256u << 20;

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
bool inWindow = false;

[[noreturn]] void EndOfReplay(int status) {
  const ReplayResult result = FinishReplay();
  if (inWindow) {
    CurrentReplayViewer().ended({result, level.depth, hero.hp, hero.totalExperience});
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

ReplayResult FinishReplay() {
  const ReplayResult result = StopReplay();
  LeaveReplayFolder();
  return result;
}

void RunReplay(const std::string& file, bool window, bool check) {
  Recording recording;
  std::string error;
  if (!ReadRecording(file, recording, error) || !StartReplayedProgram(recording, window, error)) {
    CurrentReplayViewer().refused(file, error);
    PlatformExit(2);
  }
  checkRequested = check;
  inWindow = window;
  SetProgramEndHook(EndOfReplay);
  if (window) ShowReplayPace();
  RunFromTitle();
}
