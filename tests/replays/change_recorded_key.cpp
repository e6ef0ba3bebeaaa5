// Writes a copy of a recorded game with one key changed: the first move that changed the records
// becomes the move the opposite way, so the copy can no longer replay as recorded.
// Usage: change_recorded_key <recording> <copy>; prints the number of the key it changed.
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

#include "presentation/movement_keys.h"
#include "recording_argument.h"
#include "recording_format/recording_format.h"

namespace {

const std::pair<const std::string*, const std::string*> kOpposites[] = {
    {&kKeyUp, &kKeyDown},    {&kKeyDown, &kKeyUp},       {&kKeyLeft, &kKeyRight},
    {&kKeyRight, &kKeyLeft}, {&kKeyHome, &kKeyPageDown}, {&kKeyPageDown, &kKeyHome},
    {&kKeyPageUp, &kKeyEnd}, {&kKeyEnd, &kKeyPageUp},
};

const std::string* Opposite(const std::string& key) {
  for (const auto& [move, opposite] : kOpposites) {
    if (key == *move) return opposite;
  }
  return nullptr;
}

// The digest recorded after the event at index: the next key's, or the one at the end.
const RecordsDigest* DigestAfter(const Recording& recording, size_t index) {
  for (size_t next = index + 1; next < recording.events.size(); ++next) {
    const RecordedEvent& event = recording.events[next];
    if (event.kind == RecordedEvent::kKey || event.kind == RecordedEvent::kEnd) {
      return &event.digest;
    }
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  Recording recording;
  if (!ReadRecordingArgument(argc, argv, 2, "change_recorded_key <recording> <copy>", recording)) {
    return 2;
  }
  if (!recording.keyDigests) {
    std::fprintf(stderr, "%s: has no key digests\n", argv[1]);
    return 2;
  }
  long keys = 0;
  for (size_t index = 0; index < recording.events.size(); ++index) {
    RecordedEvent& event = recording.events[index];
    if (event.kind != RecordedEvent::kKey) continue;
    ++keys;
    const std::string* opposite = Opposite(event.key);
    const RecordsDigest* after = DigestAfter(recording, index);
    if (opposite == nullptr || after == nullptr || *after == event.digest) continue;
    event.key = *opposite;
    std::ofstream(argv[2], std::ios::binary) << EncodeRecording(recording);
    std::printf("%ld\n", keys);
    return 0;
  }
  std::fprintf(stderr, "%s: no move changed the records\n", argv[1]);
  return 2;
}
