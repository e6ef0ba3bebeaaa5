// Parsing WAV and standard MIDI files for the sound tests.
#include "sounds/sound_file_readers.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

// The whole file becomes one byte vector. A file that cannot be opened gives an empty vector,
// which ReadWave rejects as not a RIFF WAVE file and ReadMidi rejects as having no header.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

// Builds the value from the last byte down, so the first byte ends up least significant. For
// example, bytes 34 12 with size 2 give 0x1234. Nothing checks bounds here, so the caller must
// already know that at + size fits.
std::uint32_t Little(const std::vector<std::uint8_t>& b, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | b[at + static_cast<std::size_t>(i)];
  return value;
}

// This is the same as Little but takes the first byte as most significant. For example, bytes 00
// 00 01 E0 give 480.
std::uint32_t Big(const std::vector<std::uint8_t>& b, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | b[at + static_cast<std::size_t>(i)];
  return value;
}

// Returns false when fewer than four bytes remain, so callers can test a tag near the end without
// reading past it.
bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
  return at + 4 <= b.size() && std::equal(tag, tag + 4, b.begin() + static_cast<long>(at));
}

}  // namespace

WaveContents ReadWave(const std::vector<std::uint8_t>& bytes) {
  WaveContents wave;
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
    wave.error = "not a RIFF WAVE file";
    return wave;
  }
  // The RIFF size counts everything after its own eight-byte header, so a 44-byte file must
  // declare 36.
  if (Little(bytes, 4, 4) + 8 != bytes.size()) {
    wave.error = "RIFF size does not match the file";
    return wave;
  }
  bool haveFormat = false;
  std::size_t at = 12;
  // Each chunk is an eight-byte header (a tag, then a little-endian size) followed by its body.
  // The loop stops once no full header is left.
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = Little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) {
      wave.error = "chunk runs past the end";
      return wave;
    }
    // The fields are read at offsets 0, 2, 4 and 14 of the body, skipping the ones in between.
    // Requiring at least 16 bytes keeps the read at offset 14 inside the chunk; a shorter fmt
    // chunk is passed over like an unknown chunk.
    if (Tag(bytes, at, "fmt ") && size >= 16) {
      wave.format = static_cast<int>(Little(bytes, body, 2));
      wave.channels = static_cast<int>(Little(bytes, body + 2, 2));
      wave.sampleRate = static_cast<int>(Little(bytes, body + 4, 4));
      wave.bitsPerSample = static_cast<int>(Little(bytes, body + 14, 2));
      haveFormat = true;
    } else if (Tag(bytes, at, "data")) {
      if (!haveFormat) {
        wave.error = "data before fmt";
        return wave;
      }
      // Samples are always read as 16-bit little-endian, whatever bitsPerSample says, and an odd
      // last byte is dropped. For example, a 5-byte body gives two samples.
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        wave.samples.push_back(static_cast<std::int16_t>(Little(bytes, body + i, 2)));
      }
      return wave;
    }
    // Chunk bodies are padded to an even length, so a 3-byte body moves the position on by 8 + 3 +
    // 1.
    at = body + size + (size & 1);
  }
  wave.error = "no data chunk";
  return wave;
}

namespace {

// Reads a variable-length number of 7 bits per byte, where a set high bit means another byte
// follows. For example, 81 00 gives 128. It fails when the bytes run out or a fifth byte would be
// needed, and `at` stays past whatever was consumed.
bool ReadVariable(const std::vector<std::uint8_t>& b, std::size_t& at, std::size_t end,
                  std::uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (at >= end) return false;
    const std::uint8_t byte = b[at++];
    value = value << 7 | (byte & 0x7F);
    if ((byte & 0x80) == 0) return true;
  }
  return false;
}

// Reads one track's events into the contents; returns an error text or "".
std::string ReadTrack(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t end,
                      MidiContents& midi) {
  // tick is absolute within this track and adds up the deltas. status holds the running status
  // carried between events.
  long tick = 0;
  int status = 0;
  bool ended = false;
  std::set<int> noteChannels;
  while (at < end) {
    // Any event after End of Track clears the flag and stops this track without returning an
    // error.
    if (ended) {
      midi.everyTrackEndsWithEndOfTrack = false;
      return "";
    }
    std::uint32_t delta = 0;
    if (!ReadVariable(b, at, end, delta)) return "bad delta time";
    tick += delta;
    if (at >= end) return "event cut short";
    // A byte with its high bit clear is data, so the previous status is reused for it.
    if (b[at] & 0x80) status = b[at++];
    if (status == 0) return "running status with no status";
    if (status == 0xFF) {
      if (at >= end) return "meta cut short";
      const int type = b[at++];
      std::uint32_t length = 0;
      if (!ReadVariable(b, at, end, length) || at + length > end) return "bad meta length";
      if (type == 0x51 && length == 3) midi.tempos.emplace_back(tick, Big(b, at, 3));
      if (type == 0x2F) {
        ended = true;
        midi.lastTick = std::max(midi.lastTick, tick);
      }
      at += length;
      // Meta and sysex events reset the status, so a data byte straight after one of them is
      // reported as running status with no status.
      status = 0;
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      std::uint32_t length = 0;
      if (!ReadVariable(b, at, end, length) || at + length > end) return "bad sysex length";
      at += length;
      status = 0;
      continue;
    }
    const int kind = status & 0xF0;
    const int channel = status & 0x0F;
    // Program change and channel pressure take one data byte; every other channel message takes
    // two.
    const std::size_t dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (at + dataBytes > end) return "event cut short";
    const int first = b[at];
    const int second = dataBytes == 2 ? b[at + 1] : 0;
    if (first > 127 || second > 127) return "data byte above 127";
    at += dataBytes;
    if (kind == 0xC0) midi.programs.emplace_back(channel, first);
    const bool noteOff = kind == 0x80 || (kind == 0x90 && second == 0);
    if (kind == 0x90 && second > 0) {
      midi.notes.push_back({channel, first, tick, -1});
      noteChannels.insert(channel);
    } else if (noteOff) {
      // Searches backwards for the latest note still open on the same channel and key. The search
      // covers notes from earlier tracks too, since every track shares one list. A note-off that
      // matches nothing is ignored.
      for (auto note = midi.notes.rbegin(); note != midi.notes.rend(); ++note) {
        if (note->channel == channel && note->key == first && note->end < 0) {
          note->end = tick;
          break;
        }
      }
    }
  }
  if (!ended) midi.everyTrackEndsWithEndOfTrack = false;
  if (noteChannels.size() > 1) midi.channelsMixedInATrack = true;
  return "";
}

}  // namespace

MidiContents ReadMidi(const std::vector<std::uint8_t>& bytes) {
  MidiContents midi;
  // The header is MThd with length 6, then the format, the declared track count and the division
  // at offsets 8, 10 and 12.
  if (bytes.size() < 14 || !Tag(bytes, 0, "MThd") || Big(bytes, 4, 4) != 6) {
    midi.error = "no MIDI header";
    return midi;
  }
  midi.format = static_cast<int>(Big(bytes, 8, 2));
  const int declared = static_cast<int>(Big(bytes, 10, 2));
  midi.division = static_cast<int>(Big(bytes, 12, 2));
  std::size_t at = 14;
  while (at < bytes.size()) {
    if (at + 8 > bytes.size() || !Tag(bytes, at, "MTrk")) {
      midi.error = "expected a track";
      return midi;
    }
    const std::size_t end = at + 8 + Big(bytes, at + 4, 4);
    if (end > bytes.size()) {
      midi.error = "track runs past the end";
      return midi;
    }
    // Every track writes into the same contents, so notes, tempos and programs from all tracks
    // build up in one place, in track order.
    midi.error = ReadTrack(bytes, at + 8, end, midi);
    if (!midi.error.empty()) return midi;
    ++midi.trackCount;
    at = end;
  }
  if (midi.trackCount != declared) midi.error = "track count does not match the header";
  return midi;
}

// Before the first tempo the rate is 500000 µs per quarter. Each tempo change before `tick` closes
// off the span at the old rate. For example, with division 480 and a tempo change to 250000 at
// tick 480, tick 960 gives 0.5 + 0.25 = 0.75 seconds.
double MidiSeconds(const MidiContents& midi, long tick) {
  double seconds = 0.0;
  long from = 0;
  double perQuarter = 500000.0;
  for (const auto& [at, tempo] : midi.tempos) {
    if (at >= tick) break;
    seconds += static_cast<double>(at - from) * perQuarter / 1e6 / midi.division;
    from = at;
    perQuarter = tempo;
  }
  return seconds + static_cast<double>(tick - from) * perQuarter / 1e6 / midi.division;
}
