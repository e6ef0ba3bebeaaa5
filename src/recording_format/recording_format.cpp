// Writing and reading the recording file, little-endian, with every length and count checked.
#include "recording_format/recording_format.h"

#include <cstring>

#include "core/records.h"

namespace {

// A save file longer than its record by even one byte is refused by the loader, so one byte
// more than the record is all a recording needs to keep of it.
constexpr size_t kLevelFileLimit = sizeof(Level) + 1;
// The header's files byte holds these two bits. The decoder refuses any value above both together,
// so kLevelFileBit | kCharacterFileBit, which is 3, is the highest it takes.
constexpr size_t kCharacterFileLimit = sizeof(Character) + 1;
constexpr uint8_t kLevelFileBit = 1;
constexpr uint8_t kCharacterFileBit = 2;
// Key text is one byte other than this, or two bytes led by it. IsKeyText holds decoded keys to
// that shape.
constexpr unsigned char kExtendedKey = 0xFF;

// Whole 32-byte blocks feed the four lanes, one 8-byte word per lane per block. After the lanes
// are folded into the digest, the tail under 32 bytes goes in byte by byte. Example: 70 bytes make
// two blocks (64 bytes), and the last 6 bytes go through the byte loop.
uint64_t DigestOfBytes(const void* data, size_t size) {
  // FNV-1a over 64-bit words in four independent lanes, so the multiplications overlap: quick
  // enough to run before every key.
  const auto* bytes = static_cast<const unsigned char*>(data);
  constexpr uint64_t kPrime = 0x100000001B3ull;
  uint64_t lanes[4] = {0xCBF29CE484222325ull, 0x84222325CBF29CE4ull, 0x9E3779B97F4A7C15ull,
                       0xBF58476D1CE4E5B9ull};
  size_t at = 0;
  for (; at + 32 <= size; at += 32) {
    for (int lane = 0; lane < 4; ++lane) {
      uint64_t word = 0;
      // The copy reads the word at any alignment. The word takes the machine's own byte order.
      std::memcpy(&word, bytes + at + 8 * lane, 8);
      lanes[lane] = (lanes[lane] ^ word) * kPrime;
      // Multiplication only carries bits upward. Folding the high half down lets them reach the
      // low bits of the next round.
      lanes[lane] ^= lanes[lane] >> 29;
    }
  }
  // Starting from the size gives inputs of different lengths different starting values.
  uint64_t digest = size;
  for (uint64_t lane : lanes) digest = (digest ^ lane) * kPrime;
  for (; at < size; ++at) digest = (digest ^ bytes[at]) * kPrime;
  return digest;
}

// Writes the low `bytes` bytes of value, least significant first. Higher bits are dropped.
void PutNumber(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A length prefix of lengthBytes bytes, then the raw text; Reader::Text reads the same shape.
void PutText(std::string& out, const std::string& text, int lengthBytes) {
  PutNumber(out, text.size(), lengthBytes);
  out += text;
}

// Reads the recording front to back; every read says whether the bytes were there.
struct Reader {
  // Held by reference, so the string must outlive the Reader.
  const std::string& bytes;
  size_t at = 0;

  bool AtEnd() const { return at == bytes.size(); }

  bool Number(uint64_t& value, int size) {
    // Comparing against the bytes left, rather than adding size to at, cannot overflow. When there
    // are too few bytes, at and value stay untouched: with 3 bytes left, a read of 8 fails.
    if (bytes.size() - at < static_cast<size_t>(size)) return false;
    value = 0;
    for (int i = 0; i < size; ++i) {
      value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    at += static_cast<size_t>(size);
    return true;
  }

  bool Text(std::string& text, int lengthBytes, size_t limit) {
    uint64_t length = 0;
    // The limit is checked before the bytes left. On any false the length may already have been
    // consumed. Every caller gives up on a false, so the moved position is never used.
    if (!Number(length, lengthBytes) || length > limit || bytes.size() - at < length) return false;
    text = bytes.substr(at, length);
    at += length;
    return true;
  }
};

bool IsKeyText(const std::string& key) {
  // Examples: "a" passes, a lone 0xFF fails, 0xFF followed by any byte passes, and two bytes led
  // by anything else fail. Empty text fails.
  if (key.size() == 1) return static_cast<unsigned char>(key[0]) != kExtendedKey;
  return key.size() == 2 && static_cast<unsigned char>(key[0]) == kExtendedKey;
}

bool DecodeDigest(Reader& reader, RecordsDigest& digest) {
  return reader.Number(digest.level, 8) && reader.Number(digest.hero, 8);
}

// One event; false when it is cut short or makes no sense.
bool DecodeEvent(Reader& reader, bool keyDigests, RecordedEvent& event) {
  uint64_t kind = 0;
  uint64_t count = 0;
  if (!reader.Number(kind, 1)) return false;
  // The byte is cast before it is checked. A value naming no Kind matches no case and reaches the
  // false after the switch.
  event.kind = static_cast<RecordedEvent::Kind>(kind);
  switch (event.kind) {
    case RecordedEvent::kKey:
      // The limit of 2 and IsKeyText together allow one or two bytes. The 16 digest bytes follow
      // only when the header says keys carry them.
      return reader.Text(event.key, 1, 2) && IsKeyText(event.key) &&
             (!keyDigests || DecodeDigest(reader, event.digest));
    case RecordedEvent::kEmpty:
    case RecordedEvent::kQuit:
      if (!reader.Number(count, 4) || count > kRecordedCountLimit) return false;
      event.count = static_cast<uint32_t>(count);
      // An empty run must count at least one poll; a quit may come after zero checks.
      return event.kind == RecordedEvent::kQuit || count > 0;
    case RecordedEvent::kEnd:
      return DecodeDigest(reader, event.digest);
  }
  return false;
}

}  // namespace

RecordsDigest DigestOfRecords() {
  // Hashes the live records as raw objects, so every byte within sizeof counts, padding included.
  return {DigestOfBytes(&level, sizeof level), DigestOfBytes(&hero, sizeof hero)};
}

// The order must match DecodeRecording's reads: magic, format (2 bytes), version (1-byte length),
// seed (8), sound (1), keyDigests (1), file bits (1), then each present save file with a 4-byte
// length.
std::string EncodeHeader(const Recording& recording) {
  std::string out(kRecordingMagic);
  PutNumber(out, recording.format, 2);
  PutText(out, recording.gameVersion, 1);
  PutNumber(out, recording.seed, 8);
  PutNumber(out, recording.soundAvailable ? 1 : 0, 1);
  PutNumber(out, recording.keyDigests ? 1 : 0, 1);
  const uint8_t files = (recording.hasLevelFile ? kLevelFileBit : 0) |
                        (recording.hasCharacterFile ? kCharacterFileBit : 0);
  PutNumber(out, files, 1);
  if (recording.hasLevelFile) PutText(out, recording.levelFile, 4);
  if (recording.hasCharacterFile) PutText(out, recording.characterFile, 4);
  return out;
}

std::string EncodeEvent(const RecordedEvent& event, bool keyDigests) {
  std::string out(1, static_cast<char>(event.kind));
  switch (event.kind) {
    case RecordedEvent::kKey:
      PutText(out, event.key, 1);
      // A key without digests ends here. With digests it falls through and writes the same 16
      // digest bytes as kEnd.
      if (!keyDigests) break;
      [[fallthrough]];
    case RecordedEvent::kEnd:
      PutNumber(out, event.digest.level, 8);
      PutNumber(out, event.digest.hero, 8);
      break;
    case RecordedEvent::kEmpty:
    case RecordedEvent::kQuit:
      PutNumber(out, event.count, 4);
      break;
  }
  return out;
}

bool DecodeRecording(const std::string& bytes, Recording& recording, std::string& error) {
  // Reset first, so nothing from an earlier use survives. On failure it may still hold the part
  // read so far.
  recording = Recording{};
  Reader reader{bytes};
  // compare against a shorter string is nonzero, so a file shorter than the magic is refused here
  // too.
  if (bytes.compare(0, kRecordingMagic.size(), kRecordingMagic) != 0) {
    error = "is not a Murkhollow recording";
    return false;
  }
  reader.at = kRecordingMagic.size();
  uint64_t format = 0;
  if (!reader.Number(format, 2)) {
    error = "is cut short in its header";
    return false;
  }
  // Formats start at 1, so 0 only comes from damage.
  if (format == 0) {
    error = "has a damaged header";
    return false;
  }
  if (format > kRecordingFormat) {
    error = "was made by a newer Murkhollow (recording format " + std::to_string(format) +
            "; this one reads up to " + std::to_string(kRecordingFormat) + ")";
    return false;
  }
  recording.format = static_cast<uint16_t>(format);
  uint64_t seed = 0;
  uint64_t sound = 0;
  uint64_t keyDigests = 0;
  uint64_t files = 0;
  // Each && stops at the first failed read or out-of-range value. Both flag bytes must be 0 or 1.
  bool header = reader.Text(recording.gameVersion, 1, 255) && reader.Number(seed, 8) &&
                reader.Number(sound, 1) && sound <= 1 && reader.Number(keyDigests, 1) &&
                keyDigests <= 1 && reader.Number(files, 1) &&
                files <= (kLevelFileBit | kCharacterFileBit);
  recording.seed = seed;
  recording.soundAvailable = sound == 1;
  recording.keyDigests = keyDigests == 1;
  recording.hasLevelFile = (files & kLevelFileBit) != 0;
  recording.hasCharacterFile = (files & kCharacterFileBit) != 0;
  if (header && recording.hasLevelFile) {
    // Each save file is read only when its bit is set, and is limited to one byte over its record.
    header = reader.Text(recording.levelFile, 4, kLevelFileLimit);
  }
  if (header && recording.hasCharacterFile) {
    header = reader.Text(recording.characterFile, 4, kCharacterFileLimit);
  }
  if (!header) {
    error = "has a damaged or cut-short header";
    return false;
  }
  while (!reader.AtEnd()) {
    // An end event must be the last one. Any bytes after it refuse the whole file.
    if (!recording.events.empty() && recording.events.back().kind == RecordedEvent::kEnd) {
      error = "goes on past the end of its game";
      return false;
    }
    RecordedEvent event;
    // Taken before the event, so the error names the byte where the bad event starts.
    const size_t at = reader.at;
    if (!DecodeEvent(reader, recording.keyDigests, event)) {
      error = "is damaged or cut short at byte " + std::to_string(at);
      return false;
    }
    recording.events.push_back(std::move(event));
  }
  return true;
}

std::string EncodeRecording(const Recording& recording) {
  std::string bytes = EncodeHeader(recording);
  for (const RecordedEvent& event : recording.events) {
    bytes += EncodeEvent(event, recording.keyDigests);
  }
  return bytes;
}

bool WithoutSaveFiles(const std::string& bytes, std::string& slim, std::string& error) {
  Recording recording;
  // Decoding and encoding again keeps the format as read. It rebuilds every event byte for byte in
  // this program's layout.
  if (!DecodeRecording(bytes, recording, error)) return false;
  recording.hasLevelFile = false;
  recording.hasCharacterFile = false;
  recording.levelFile.clear();
  recording.characterFile.clear();
  slim = EncodeRecording(recording);
  return true;
}
