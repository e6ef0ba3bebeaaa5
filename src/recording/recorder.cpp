// The recorder: a stand-in keyboard that passes every call on and appends what the game got.
#include "recording/recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "audio/sound.h"
#include "core/records.h"
#include "game_version.h"
#include "presentation/key_source.h"
#include "recording_format/recording_format.h"
#include "saves/save_load.h"

namespace {

// Descriptor of the recording, -1 while nothing is recorded; every writer and IsRecording test it.
int file = -1;
// Bytes of whole events written so far: a failing write is cut back to here, so the file always
// ends on an event boundary.
off_t writtenSize = 0;
// Takes that found no key since the last event written, saved as one kEmpty run before the next
// key, quit, end or stop.
uint32_t emptyTakes = 0;
uint32_t quitChecks = 0;
long keysTaken = 0;
// With key digests off, EncodeEvent is asked to leave the digest out of every event.
bool keyDigests = true;
// Keeps the quit event to one, however often the platform goes on reporting a quit.
bool quitWritten = false;

void Close() {
  if (file >= 0) close(file);
  file = -1;
  // Detaching the key source here means a failed write also stops later calls reaching the
  // recorder.
  SetKeySource(nullptr);
}

// Appends one whole event at once; on a failing disk the half-written tail is cut off so the
// recording stays readable, and recording ends there.
void Append(const std::string& bytes) {
  if (file < 0) return;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
    // An interrupted write is retried; a write of zero bytes counts as a full disk (ENOSPC).
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int failure = written < 0 ? errno : ENOSPC;
      const bool cut = ftruncate(file, writtenSize) == 0;
      std::fprintf(stderr, "Murkhollow: the recording of this game stops here: %s%s\n",
                   std::strerror(failure), cut ? "" : " (its last bytes may be damaged)");
      Close();
      return;
    }
    done += static_cast<size_t>(written);
  }
  writtenSize += static_cast<off_t>(bytes.size());
}

void AppendEmptyTakes() {
  if (emptyTakes == 0) return;
  RecordedEvent event;
  event.kind = RecordedEvent::kEmpty;
  event.count = emptyTakes;
  emptyTakes = 0;
  Append(EncodeEvent(event, keyDigests));
}

bool RecordedTake(std::string& key) {
  const bool taken = kPlatformKeys.takeKey(key);
  // Each take starts the count of quit checks afresh, so a kQuit count holds only the checks since
  // the last take.
  quitChecks = 0;
  if (!taken) {
    // A longer wait than one count holds is written as several runs.
    if (++emptyTakes == kRecordedCountLimit) AppendEmptyTakes();
    return false;
  }
  // The pending empty run goes first, so a replay meets the empty takes and the key in the order
  // the game did.
  AppendEmptyTakes();
  ++keysTaken;
  RecordedEvent event;
  event.kind = RecordedEvent::kKey;
  event.key = key;
  if (keyDigests) event.digest = DigestOfRecords();
  Append(EncodeEvent(event, keyDigests));
  return true;
}

bool RecordedQuitRequested() {
  const bool quit = kPlatformKeys.quitRequested();
  if (!quit) {
    // Capped so the count always fits one event; a replay answers no that many times before
    // answering yes.
    if (quitChecks < kRecordedCountLimit) ++quitChecks;
  } else if (!quitWritten) {
    quitWritten = true;
    AppendEmptyTakes();
    RecordedEvent event;
    event.kind = RecordedEvent::kQuit;
    event.count = quitChecks;
    Append(EncodeEvent(event, keyDigests));
  }
  return quit;
}

bool PassWait(int timeoutMs) { return kPlatformKeys.waitForKey(timeoutMs); }
void PassPause(int ms) { kPlatformKeys.pause(ms); }

const KeySource kRecorder = {PassWait, RecordedTake, RecordedQuitRequested, PassPause};

// The file's bytes up to one more than the record it holds (a longer file is refused anyway).
bool ReadSaveFile(const char* path, size_t record, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Reading one byte past the record lets the header show a file longer than the record, not just
  // one that fills it.
  bytes.assign(record + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return true;
}

}  // namespace

void StartRecording(const std::string& path, const std::string& previousPath, uint64_t seed,
                    bool digestEveryKey) {
  StopRecording();
  // The rename happens only when an earlier recording exists; its failure is reported but
  // recording still goes ahead.
  if (!previousPath.empty() && access(path.c_str(), F_OK) == 0 &&
      std::rename(path.c_str(), previousPath.c_str()) != 0) {
    std::fprintf(stderr, "Murkhollow: could not keep the last recording as %s: %s\n",
                 previousPath.c_str(), std::strerror(errno));
  }
  file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) {
    std::fprintf(stderr, "Murkhollow: this game is not recorded: %s: %s\n", path.c_str(),
                 std::strerror(errno));
    return;
  }
  writtenSize = 0;
  emptyTakes = 0;
  quitChecks = 0;
  keysTaken = 0;
  quitWritten = false;
  keyDigests = digestEveryKey;
  Recording header;
  header.keyDigests = digestEveryKey;
  header.gameVersion = kGameVersion;
  header.seed = seed;
  header.soundAvailable = SoundAvailable();
  // A save file that cannot be opened gives false and leaves its bytes empty.
  header.hasLevelFile = ReadSaveFile(kLevelFile, sizeof(Level), header.levelFile);
  header.hasCharacterFile = ReadSaveFile(kCharacterFile, sizeof(Character), header.characterFile);
  // The recorder is in place before the header is written; should that write fail, Close takes it
  // out again.
  SetKeySource(&kRecorder);
  Append(EncodeHeader(header));
}

void FinishRecording() {
  if (file < 0) return;
  AppendEmptyTakes();
  RecordedEvent event;
  event.kind = RecordedEvent::kEnd;
  event.digest = DigestOfRecords();
  Append(EncodeEvent(event, keyDigests));
  Close();
}

void StopRecording() {
  // Unlike FinishRecording, no kEnd event is written, so a replay treats the game as cut off.
  if (file < 0) return;
  AppendEmptyTakes();
  Close();
}

bool IsRecording() { return file >= 0; }

long RecordedKeys() { return keysTaken; }
