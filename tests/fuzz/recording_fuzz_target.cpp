// Fuzz target for recordings: any bytes are refused with one line or played to an end, never a
// crash or a hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/replay_run.h"
#include "core/modes.h"
#include "core/program_end.h"
#include "core/records.h"
#include "platform/headless/headless.h"
#include "presentation/messages.h"
#include "recording_format/recording_format.h"
#include "shell/start_up.h"

namespace {

// Recordings that would keep the game busy for long (runs of millions of empty polls) are only
// read; everything smaller is played to its end.
constexpr uint64_t kLargestPlayedWork = 20000;

[[noreturn]] void ThrowEnd(int status) { throw ProgramEnded{status}; }

char scratch[] = "/tmp/murkhollow-recording-fuzz-XXXXXX";

void RemoveScratchFolder() {
  std::error_code error;
  std::filesystem::remove_all(scratch, error);
}

void EnterScratchFolder() {
  static const bool entered = [] {
    if (mkdtemp(scratch) == nullptr || chdir(scratch) != 0) std::abort();
    std::atexit(RemoveScratchFolder);
    return true;
  }();
  (void)entered;
}

uint64_t WorkOf(const Recording& recording) {
  uint64_t work = 0;
  for (const RecordedEvent& event : recording.events) work += 1 + event.count;
  return work;
}

void Play(const Recording& recording) {
  ResetGameState();
  HeadlessClearKeys();
  HeadlessResetQuit();
  HeadlessResetSound();
  SetProgramEndHook(ThrowEnd);
  std::string error;
  if (!StartReplayedProgram(recording, false, error)) std::abort();
  try {
    RunFromTitle();
  } catch (const ProgramEnded&) {
  }
  FinishReplay();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchFolder();
  Recording recording;
  std::string error;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!DecodeRecording(bytes, recording, error)) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (WorkOf(recording) <= kLargestPlayedWork) Play(recording);
  return 0;
}
