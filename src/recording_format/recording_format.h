// The recording file: a header (seed, sound, the saved game found at start) and the events.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* kRecordingFile = "last-game.mrkrec";
constexpr const char* kPreviousRecordingFile = "previous-game.mrkrec";
// The bytes every recording starts with.
constexpr std::string_view kRecordingMagic = "MRKREC";
// The layout this program writes and the newest one it reads.
constexpr uint16_t kRecordingFormat = 1;
// Far more empty polls or quit checks in a row than a day of waiting gives; more is damage.
constexpr uint32_t kRecordedCountLimit = 100'000'000;

// A digest of both records, taken before each key is acted on and when the game ends, so a
// replay can tell where it first parts from the recorded game.
struct RecordsDigest {
  uint64_t level = 0;
  uint64_t hero = 0;
  bool operator==(const RecordsDigest&) const = default;
};

RecordsDigest DigestOfRecords();

// One answer the game got from its keyboard, in order.
struct RecordedEvent {
  enum Kind : char {
    kKey = 'K',    // a key taken, with the records' digest just before it
    kEmpty = 'E',  // count takes in a row that found the keyboard empty
    kQuit = 'Q',   // the request to end (the window closed), after count checks that found none
    kEnd = 'Z',    // the game ended by itself, with the records' digest at its end
  };
  Kind kind = kKey;
  std::string key;
  uint32_t count = 0;
  RecordsDigest digest;
};

struct Recording {
  uint16_t format = kRecordingFormat;
  std::string gameVersion;
  uint64_t seed = 0;
  bool soundAvailable = false;
  // Whether each key carries the digest of the records before it (the game's own recordings do;
  // the soak player leaves them out unless asked, for speed).
  bool keyDigests = true;
  // The two save files as the game's folder held them at the start, byte for byte; absent
  // files are not there.
  bool hasLevelFile = false;
  bool hasCharacterFile = false;
  std::string levelFile;
  std::string characterFile;
  std::vector<RecordedEvent> events;
};

// The bytes of the header and of one event, as the recorder appends them.
std::string EncodeHeader(const Recording& recording);
std::string EncodeEvent(const RecordedEvent& event, bool keyDigests);

// Reads a whole recording; false with a one-line reason when it is cut short, damaged or
// written by a newer program.
bool DecodeRecording(const std::string& bytes, Recording& recording, std::string& error);

// The whole file of a recording, as the recorder would have written it.
std::string EncodeRecording(const Recording& recording);

// The recording without the saved pair its header carries, for a game that never loaded it: it
// replays the same and weighs only its keys. False with a one-line reason when bytes is not a
// recording this program reads.
bool WithoutSaveFiles(const std::string& bytes, std::string& slim, std::string& error);
