// The song record the composer fills and its writing as a standard MIDI file (format 1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Ticks per quarter note in every song; a sixteenth is a quarter of it.
constexpr int kTicksPerQuarter = 480;
constexpr int kTicksPerSixteenth = kTicksPerQuarter / 4;
// Channel 10 of General MIDI (counted from 0 on the wire) plays drums.
constexpr int kDrumChannel = 9;

struct SongNote {
  long tick = 0;
  long length = 0;
  int key = 60;
  int velocity = 80;
};

struct SongTrack {
  std::string name;
  int channel = 0;
  int program = 0;  // General MIDI program 0..127; ignored on the drum channel
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  std::vector<SongNote> notes;
};

struct Song {
  std::string title;
  int tempo = 100;  // quarter notes per minute
  int beatsPerBar = 4;
  long endTick = 0;  // the end of the last bar: every track ends here so the loop stays in time
  std::vector<SongTrack> tracks;
};

// The file's bytes: a conductor track (name, metre, tempo) and one track per part, each opening
// with its program and mixer settings and closing with all notes off at `endTick`.
std::vector<std::uint8_t> MidiFileBytes(const Song& song);
