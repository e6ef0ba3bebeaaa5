// The composer's plan of a song and the procedures that write its melody, chords, bass and drums.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "midi_file.h"
#include "parameters.h"

// A note of a motif: a scale step from the tonic (7 is the octave above) and a length in
// sixteenths; a rest has no step.
struct MotifNote {
  int step = 0;
  int length = 4;
  bool rest = false;
};
using Motif = std::vector<MotifNote>;

// A chord of the key: its root as a scale step 0..6 and its three tones in semitones above the
// tonic (the mode's own triad unless the source asks for major, minor or diminished).
struct Chord {
  int rootStep = 0;
  std::array<int, 3> tones{0, 4, 7};
};

// How one instrument takes part: its General MIDI program, the octave of its tonic, the pattern
// it plays (for chords and bass) and its loudness.
struct PartSettings {
  bool present = false;
  int program = 0;
  int octave = 4;
  std::string style;
  int volume = 100;
};

// One stretch of the form: a bar per chord. The intro has no melody; the last bar of the song
// is the turnaround that leads back to the first.
struct SectionPlan {
  char letter = 'A';
  std::vector<Chord> chords;
  const Motif* motif = nullptr;
  bool intro = false;
  bool endsSong = false;
  int occurrence = 0;  // how many times this letter was heard before: repeats vary more
};

struct SongPlan {
  std::string title;
  int tempo = 100;
  int beatsPerBar = 4;
  int tonicPitchClass = 0;
  std::array<int, 7> mode{0, 2, 4, 5, 7, 9, 11};
  std::uint64_t seed = 1;
  int loudness = 90;  // the velocity of an accented note
  PartSettings lead, second, chords, bass;
  std::string drums = "none";
  std::vector<SectionPlan> sections;
};

// Semitones above the tonic of a scale step (any step: 7 is the octave, -1 the step below).
int StepSemitones(const SongPlan& plan, int step);
// The MIDI key of the tonic in a part's octave (octave 4 holds middle C).
int TonicKey(const SongPlan& plan, int octave);
// The chord of degree 1..7 of the key, with an optional quality: "M", "m" or "d".
Chord MakeChord(const SongPlan& plan, int degree, const std::string& quality);
// True when the drum style is one the composer knows.
bool KnownDrumStyle(const std::string& style);
// The beats of a bar the drum style is written for (0 for "none").
int DrumStyleBeats(const std::string& style);
// True when the chord or bass pattern is one the composer knows.
bool KnownChordStyle(const std::string& style);
bool KnownBassStyle(const std::string& style);

// Each writes its part of one section starting at `start` into the track.
void WriteMelody(const SongPlan& plan, const SectionPlan& section, long start, SongTrack& track,
                 ToolRandom& random);
void WriteChords(const SongPlan& plan, const SectionPlan& section, long start, SongTrack& track,
                 ToolRandom& random);
void WriteBass(const SongPlan& plan, const SectionPlan& section, long start, const Chord& nextChord,
               SongTrack& track, ToolRandom& random);
void WriteDrums(const SongPlan& plan, const SectionPlan& section, long start, SongTrack& track,
                ToolRandom& random);
