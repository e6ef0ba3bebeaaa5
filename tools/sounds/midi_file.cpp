// Writing a composed song as a standard MIDI file.
#include "midi_file.h"

#include <algorithm>
#include <tuple>

namespace {

// WireEvent holds one MIDI event at an absolute tick. AppendTrack sorts the events by tick, then
// by order, and writes the gaps between them as delta times.
struct WireEvent {
  long tick;
  int order;  // at one tick: note ends first, then settings, then note starts
  std::vector<std::uint8_t> bytes;
};

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
  for (int i = size - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The value is written seven bits at a time, most significant group first, with the high bit set
// on every byte except the last. For example, 480 splits into groups 0x03 and 0x60 and is written
// as 0x83 0x60. Five groups are enough for any 32-bit value.
void PutVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

std::vector<std::uint8_t> MetaText(std::uint8_t type, const std::string& text) {
  std::vector<std::uint8_t> bytes{0xFF, type};
  PutVariableLength(bytes, static_cast<std::uint32_t>(text.size()));
  for (char c : text) bytes.push_back(static_cast<std::uint8_t>(c));
  return bytes;
}

std::uint8_t Status(int kind, int channel) {
  return static_cast<std::uint8_t>(kind | (channel & 0x0F));
}

std::uint8_t DataByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 127)); }

void AppendTrack(std::vector<std::uint8_t>& file, std::vector<WireEvent> events, long endTick) {
  // stable_sort keeps events with equal tick and order in the order they were added, so a track's
  // name and settings stay in sequence.
  std::stable_sort(events.begin(), events.end(), [](const WireEvent& a, const WireEvent& b) {
    return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
  });
  // The end-of-track event is appended after sorting, so it follows every event, including those
  // at endTick.
  events.push_back({endTick, 9, {0xFF, 0x2F, 0x00}});
  std::vector<std::uint8_t> body;
  long now = 0;
  for (const WireEvent& event : events) {
    // After sorting, each gap between consecutive events is zero or more.
    PutVariableLength(body, static_cast<std::uint32_t>(event.tick - now));
    now = event.tick;
    body.insert(body.end(), event.bytes.begin(), event.bytes.end());
  }
  for (char c : std::string("MTrk")) file.push_back(static_cast<std::uint8_t>(c));
  PutBigEndian(file, static_cast<std::uint32_t>(body.size()), 4);
  file.insert(file.end(), body.begin(), body.end());
}

}  // namespace

std::vector<std::uint8_t> MidiFileBytes(const Song& song) {
  std::vector<std::uint8_t> file;
  for (char c : std::string("MThd")) file.push_back(static_cast<std::uint8_t>(c));
  // The header chunk holds length 6, format 1, the part tracks plus the conductor, and ticks per
  // quarter as the division.
  PutBigEndian(file, 6, 4);
  PutBigEndian(file, 1, 2);
  PutBigEndian(file, static_cast<std::uint32_t>(song.tracks.size() + 1), 2);
  PutBigEndian(file, kTicksPerQuarter, 2);

  std::vector<WireEvent> conductor;
  conductor.push_back({0, 1, MetaText(0x03, song.title)});
  conductor.push_back(
      {0, 1, {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(song.beatsPerBar), 2, 24, 8}});
  std::vector<std::uint8_t> tempo{0xFF, 0x51, 0x03};
  // The tempo event stores microseconds per quarter; for example, 120 beats per minute gives
  // 500000.
  PutBigEndian(tempo, static_cast<std::uint32_t>(60000000 / song.tempo), 3);
  conductor.push_back({0, 1, tempo});
  AppendTrack(file, conductor, song.endTick);

  for (const SongTrack& track : song.tracks) {
    std::vector<WireEvent> events;
    const int ch = track.channel;
    events.push_back({0, 1, MetaText(0x03, track.name)});
    if (ch != kDrumChannel) {
      // The drum channel gets no program change, because the program is ignored there.
      events.push_back({0, 1, {Status(0xC0, ch), DataByte(track.program)}});
    }
    events.push_back({0, 1, {Status(0xB0, ch), 7, DataByte(track.volume)}});
    events.push_back({0, 1, {Status(0xB0, ch), 10, DataByte(track.pan)}});
    events.push_back({0, 1, {Status(0xB0, ch), 91, DataByte(track.reverb)}});
    for (const SongNote& note : track.notes) {
      // A note is cut off at endTick, and a note that would start at or after endTick is dropped.
      const long end = std::min(note.tick + note.length, song.endTick);
      if (end <= note.tick) continue;
      events.push_back(
          {note.tick,
           2,
           {Status(0x90, ch), DataByte(note.key), DataByte(std::max(1, note.velocity))}});
      // A note off has order 0, so it sorts before a note on at the same tick and a repeated key
      // is released before it is struck again.
      events.push_back({end, 0, {Status(0x80, ch), DataByte(note.key), 0}});
    }
    // All notes off where the loop turns, so nothing hangs over into the restart.
    events.push_back({song.endTick, 1, {Status(0xB0, ch), 123, 0}});
    AppendTrack(file, events, song.endTick);
  }
  return file;
}
