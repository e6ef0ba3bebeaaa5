// Readers for the generated WAV and MIDI files, strict enough to catch a malformed file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file);

struct WaveContents {
  std::string error;  // empty when the file parsed
  int format = 0, channels = 0, sampleRate = 0, bitsPerSample = 0;
  std::vector<std::int16_t> samples;
};

WaveContents ReadWave(const std::vector<std::uint8_t>& bytes);

struct MidiNote {
  int channel = 0;
  int key = 0;
  long start = 0;
  long end = -1;  // -1 while no note-off was seen
};

struct MidiContents {
  std::string error;  // empty when the file parsed
  int format = 0;
  int division = 0;
  int trackCount = 0;
  bool everyTrackEndsWithEndOfTrack = true;
  long lastTick = 0;                          // the latest end-of-track
  std::vector<std::pair<long, int>> tempos;   // tick, microseconds per quarter
  std::vector<std::pair<int, int>> programs;  // channel, program
  std::vector<MidiNote> notes;
  // Channels whose notes share a track with another channel's notes.
  bool channelsMixedInATrack = false;
};

MidiContents ReadMidi(const std::vector<std::uint8_t>& bytes);

// Seconds from the start to `tick`, following the tempo changes (120 per minute before any).
double MidiSeconds(const MidiContents& midi, long tick);
