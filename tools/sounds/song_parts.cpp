// Writing the parts of a song: a melody grown from its motif, voiced chords, a bass line and drums.
#include "song_parts.h"

#include <algorithm>
#include <cstdlib>

namespace {

// General MIDI drum keys.
constexpr int kKick = 36;
constexpr int kSideStick = 37;
constexpr int kSnare = 38;
constexpr int kFloorTom = 41;
constexpr int kClosedHat = 42;
constexpr int kPedalHat = 44;
constexpr int kLowTom = 45;
constexpr int kOpenHat = 46;
constexpr int kMidTom = 47;
constexpr int kCrash = 49;
constexpr int kHighTom = 50;
constexpr int kRide = 51;
constexpr int kTambourine = 54;

// One drum's part of a bar, a character per sixteenth: "x" a hit, "o" a soft hit, "." silence.
struct DrumLine {
  int key;
  const char* pattern;
  int velocity;
};

enum class Fill { kNone, kLight, kToms };

// A drum style: the lines of one bar (the first line alone plays under an intro), the fill that
// closes a section and whether a new section opens with a crash.
struct DrumStyle {
  const char* name;
  int beats;
  Fill fill;
  bool crash;
  DrumLine lines[4];
};

// One style to a few lines reads as a drum chart.
// clang-format off
constexpr DrumStyle kDrumStyles[] = {
    {"soft", 4, Fill::kLight, false,
     {{kKick, "x.......o.......", 70}, {kPedalHat, "....o.......o...", 50},
      {kSideStick, "............o...", 45}, {0, "", 0}}},
    {"waltz", 3, Fill::kLight, false,
     {{kKick, "x...........", 70}, {kPedalHat, "....o...o...", 50},
      {kTambourine, "......o.....", 35}, {0, "", 0}}},
    {"heartbeat", 4, Fill::kNone, false,
     {{kKick, "x..o........x..o", 80}, {kPedalHat, "........o.......", 40}, {0, "", 0},
      {0, "", 0}}},
    {"march", 4, Fill::kLight, false,
     {{kKick, "x.......x.......", 75}, {kSnare, "x.oox.o.x.oox.o.", 55},
      {kClosedHat, "....o.......o...", 45}, {0, "", 0}}},
    {"ballad", 4, Fill::kToms, true,
     {{kKick, "x.....o.x.......", 80}, {kSnare, "....x.......x...", 70},
      {kClosedHat, "x.o.x.o.x.o.x.o.", 55}, {0, "", 0}}},
    {"rock", 4, Fill::kToms, true,
     {{kKick, "x.....x.x.....x.", 90}, {kSnare, "....x.......x...", 85},
      {kClosedHat, "x.x.x.x.x.x.x.x.", 65}, {kOpenHat, "..............o.", 50}}},
    {"dirge", 3, Fill::kToms, true,
     {{kKick, "x.....x.....", 85}, {kFloorTom, "....o.......", 70},
      {kRide, "x...x...x...", 55}, {kSnare, "........x...", 60}}},
    {"tribal", 4, Fill::kToms, true,
     {{kFloorTom, "x.......x.......", 90}, {kLowTom, "x..x..x.x..x..x.", 75},
      {kHighTom, "......o.......o.", 60}, {kKick, "x.......x.......", 85}}},
    {"drive", 4, Fill::kToms, true,
     {{kKick, "x..x..x.x..x..x.", 95}, {kSnare, "....x.......x...", 90},
      {kClosedHat, "xoxoxoxoxoxoxoxo", 60}, {kRide, "x...x...x...x...", 50}}},
    {"pound", 4, Fill::kToms, true,
     {{kKick, "x.x.x.x.x.x.x.x.", 100}, {kSnare, "....x.......x..o", 95},
      {kClosedHat, "xoxoxoxoxoxoxoxo", 65}, {kLowTom, "..o.......o.....", 70}}},
    {"stomp", 3, Fill::kToms, true,
     {{kKick, "x.x...x.x...", 100}, {kSnare, "....x.....x.", 90},
      {kClosedHat, "xoxoxoxoxoxo", 60}, {kFloorTom, "..........o.", 70}}},
};
// clang-format on

constexpr const char* kChordStyles[] = {"sustain", "pulse",   "arpeggio",
                                        "waltz",   "tremolo", "stabs"};
constexpr const char* kBassStyles[] = {"roots", "pulse", "walk", "drone", "gallop", "octaves"};

const DrumStyle* FindDrumStyle(const std::string& name) {
  for (const DrumStyle& style : kDrumStyles) {
    if (name == style.name) return &style;
  }
  return nullptr;
}

int FloorDivide(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

int BarSteps(const SongPlan& plan) { return plan.beatsPerBar * 4; }

long BarTicks(const SongPlan& plan) {
  return static_cast<long>(BarSteps(plan)) * kTicksPerSixteenth;
}

int Humanize(int velocity, ToolRandom& random) {
  return std::clamp(velocity + ToolRandomRange(random, -5, 5), 1, 127);
}

void AddNote(SongTrack& track, long tick, long length, int key, int velocity) {
  track.notes.push_back({tick, length, key, velocity});
}

bool InChord(const SongPlan& plan, const Chord& chord, int key) {
  for (int tone : chord.tones) {
    if ((key - plan.tonicPitchClass - tone) % 12 == 0) return true;
  }
  return false;
}

// The chord tone nearest the key; on a tie the upper one, so lines lean forward.
int NearestChordTone(const SongPlan& plan, const Chord& chord, int key) {
  for (int distance = 0; distance < 12; ++distance) {
    if (InChord(plan, chord, key + distance)) return key + distance;
    if (InChord(plan, chord, key - distance)) return key - distance;
  }
  return key;
}

// A held note a semitone from a chord tone grinds against the harmony: move it onto the chord.
bool ClashesWithChord(const SongPlan& plan, const Chord& chord, int key) {
  for (int tone : chord.tones) {
    const int interval = ((key - plan.tonicPitchClass - tone) % 12 + 12) % 12;
    if (interval == 1 || interval == 11) return true;
  }
  return false;
}

// The key of a chord tone placed within the half octave around `center`.
int KeyNear(const SongPlan& plan, int tone, int center) {
  int key = center - 6 + ((plan.tonicPitchClass + tone - (center - 6)) % 12 + 12) % 12;
  return key;
}

// The motif with each longer note split into itself and a neighbour a step above or below.
Motif Embellish(const Motif& motif, ToolRandom& random) {
  Motif embellished;
  for (const MotifNote& note : motif) {
    if (note.rest || note.length < 4) {
      embellished.push_back(note);
      continue;
    }
    const int half = note.length / 2;
    const int neighbour = ToolRandomRange(random, 0, 1) == 0 ? -1 : 1;
    embellished.push_back({note.step, half, false});
    embellished.push_back({note.step + neighbour, note.length - half, false});
  }
  return embellished;
}

// The motif reshaped for one phrase of a section. The cycle of shapes, statement, sequence,
// variation and cadence, is the usual way a tune unfolds; the variation is drawn at random.
Motif ShapePhrase(const SectionPlan& section, int phrase, int phrases, int firstBar,
                  ToolRandom& random) {
  const Motif& motif = *section.motif;
  int shape = phrase % 4;
  if (phrases == 2 && phrase == 1) shape = 3;
  if (phrase == phrases - 1) shape = 3;
  if (shape == 0 && phrase > 0 && section.occurrence > 0) shape = 2;
  Motif shaped = motif;
  int firstStep = 0;
  for (const MotifNote& note : motif) {
    if (!note.rest) {
      firstStep = note.step;
      break;
    }
  }
  // A theme heard again opens ornamented, keeping its outline so it is still recognised.
  if (shape == 0 && section.occurrence % 2 == 1) shaped = Embellish(shaped, random);
  if (shape == 1) {
    int shift =
        section.chords[static_cast<std::size_t>(firstBar)].rootStep - section.chords[0].rootStep;
    shift = ((shift + 3) % 7 + 7) % 7 - 3;  // the nearer way, up or down
    for (MotifNote& note : shaped) note.step += shift;
  } else if (shape == 2) {
    const int variation = ToolRandomRange(random, 0, 3);
    if (variation == 0) {
      for (MotifNote& note : shaped) note.step = 2 * firstStep - note.step;
    } else if (variation == 1) {
      shaped = Embellish(shaped, random);
    } else if (variation == 2) {
      std::vector<int> steps;
      for (const MotifNote& note : shaped) {
        if (!note.rest) steps.push_back(note.step);
      }
      std::reverse(steps.begin(), steps.end());
      std::size_t next = 0;
      for (MotifNote& note : shaped) {
        if (!note.rest) note.step = steps[next++];
      }
    } else {
      for (MotifNote& note : shaped) note.step += 2;
    }
  } else if (shape == 3) {
    // Keep the motif's first half and let its last note ring to the end of the phrase; the
    // song's very last phrase stops short so the loop breathes before it starts again.
    int total = 0;
    for (const MotifNote& note : motif) total += note.length;
    Motif cadence;
    int used = 0;
    for (const MotifNote& note : motif) {
      if (used >= total / 2) break;
      cadence.push_back(note);
      used += note.length;
    }
    const int left = total - used;
    const int step = cadence.empty() || cadence.back().rest ? 0 : cadence.back().step;
    if (section.endsSong) {
      cadence.push_back({step, left / 2, false});
      cadence.push_back({0, left - left / 2, true});
    } else {
      cadence.push_back({step, left, false});
    }
    shaped = cadence;
  }
  return shaped;
}

}  // namespace

int StepSemitones(const SongPlan& plan, int step) {
  const int octave = FloorDivide(step, 7);
  return octave * 12 + plan.mode[static_cast<std::size_t>(step - octave * 7)];
}

int TonicKey(const SongPlan& plan, int octave) { return 12 * (octave + 1) + plan.tonicPitchClass; }

Chord MakeChord(const SongPlan& plan, int degree, const std::string& quality) {
  Chord chord;
  chord.rootStep = degree - 1;
  const int root = StepSemitones(plan, chord.rootStep);
  chord.tones = {root, StepSemitones(plan, chord.rootStep + 2),
                 StepSemitones(plan, chord.rootStep + 4)};
  if (quality == "M") chord.tones = {root, root + 4, root + 7};
  if (quality == "m") chord.tones = {root, root + 3, root + 7};
  if (quality == "d") chord.tones = {root, root + 3, root + 6};
  return chord;
}

bool KnownDrumStyle(const std::string& style) {
  return style == "none" || FindDrumStyle(style) != nullptr;
}

bool KnownChordStyle(const std::string& style) {
  return std::find(std::begin(kChordStyles), std::end(kChordStyles), style) !=
         std::end(kChordStyles);
}

bool KnownBassStyle(const std::string& style) {
  return std::find(std::begin(kBassStyles), std::end(kBassStyles), style) != std::end(kBassStyles);
}

int DrumStyleBeats(const std::string& style) {
  const DrumStyle* found = FindDrumStyle(style);
  return found == nullptr ? 0 : found->beats;
}

void WriteMelody(const SongPlan& plan, const SectionPlan& section, long start, SongTrack& track,
                 ToolRandom& random) {
  if (section.intro || section.motif == nullptr) return;
  int motifSteps = 0;
  for (const MotifNote& note : *section.motif) motifSteps += note.length;
  const int barSteps = BarSteps(plan);
  const int motifBars = std::max(1, motifSteps / barSteps);
  const int bars = static_cast<int>(section.chords.size());
  const int phrases = std::max(1, bars / motifBars);
  const int tonic = TonicKey(plan, plan.lead.octave);
  for (int phrase = 0; phrase < phrases; ++phrase) {
    const int firstBar = phrase * motifBars;
    const Motif shaped = ShapePhrase(section, phrase, phrases, firstBar, random);
    int offset = 0;
    for (const MotifNote& note : shaped) {
      const int at = offset;
      offset += note.length;
      if (note.rest) continue;
      const int bar = std::min(bars - 1, firstBar + at / barSteps);
      const Chord& chord = section.chords[static_cast<std::size_t>(bar)];
      int key = tonic + StepSemitones(plan, note.step);
      while (key < tonic - 7) key += 12;
      while (key > tonic + 21) key -= 12;
      // The motif keeps its own shape, passing dissonances included (the flat second is the
      // colour of the deep levels); only a held note that grinds a semitone against the chord,
      // or a held downbeat note outside it, is moved onto the harmony.
      const bool downbeat = at % barSteps == 0;
      const bool held = note.length >= 8;
      if (held && (downbeat ? !InChord(plan, chord, key) : ClashesWithChord(plan, chord, key))) {
        key = NearestChordTone(plan, chord, key);
      }
      const int velocity = plan.loudness - 6 + (downbeat ? 8 : 0);
      const long length = static_cast<long>(note.length) * kTicksPerSixteenth;
      AddNote(track, start + (static_cast<long>(firstBar) * barSteps + at) * kTicksPerSixteenth,
              length - std::min(60L, length / 6), key, Humanize(velocity, random));
    }
  }
}

void WriteChords(const SongPlan& plan, const SectionPlan& section, long start, SongTrack& track,
                 ToolRandom& random) {
  const int center = TonicKey(plan, plan.chords.octave) + 5;
  const long beat = kTicksPerQuarter;
  const int soft = plan.loudness - 25;
  for (std::size_t bar = 0; bar < section.chords.size(); ++bar) {
    const Chord& chord = section.chords[bar];
    const long barStart = start + static_cast<long>(bar) * BarTicks(plan);
    std::array<int, 3> keys{};
    for (std::size_t i = 0; i < 3; ++i) keys[i] = KeyNear(plan, chord.tones[i], center);
    std::sort(keys.begin(), keys.end());
    const std::string& style = plan.chords.style;
    auto strike = [&](long tick, long length, int velocity) {
      for (int key : keys) AddNote(track, tick, length, key, Humanize(velocity, random));
    };
    if (style == "sustain") {
      strike(barStart, BarTicks(plan) - 20, soft);
    } else if (style == "pulse") {
      for (int b = 0; b < plan.beatsPerBar; ++b) {
        strike(barStart + b * beat, beat * 3 / 4, soft + (b == 0 ? 8 : 0));
      }
    } else if (style == "waltz") {
      for (int b = 1; b < plan.beatsPerBar; ++b) strike(barStart + b * beat, beat * 3 / 4, soft);
    } else if (style == "stabs") {
      for (int step : {0, 6, 10}) {
        if (step < BarSteps(plan)) strike(barStart + step * kTicksPerSixteenth, beat / 2, soft + 5);
      }
    } else if (style == "tremolo") {
      for (int step = 0; step < BarSteps(plan); ++step) {
        strike(barStart + step * kTicksPerSixteenth, kTicksPerSixteenth - 10,
               soft - 12 + (step % 4 == 0 ? 8 : 0));
      }
    } else {
      // Arpeggio: up through the chord and its octave and back, an eighth note each.
      constexpr int kOrder[] = {0, 1, 2, 3, 2, 1};
      for (int eighth = 0; eighth < plan.beatsPerBar * 2; ++eighth) {
        const int index = kOrder[eighth % 6];
        const int key = index == 3 ? keys[0] + 12 : keys[static_cast<std::size_t>(index)];
        AddNote(track, barStart + eighth * beat / 2, beat / 2 + beat / 4, key,
                Humanize(soft + (eighth % 2 == 0 ? 8 : 0), random));
      }
    }
  }
}

void WriteBass(const SongPlan& plan, const SectionPlan& section, long start, const Chord& nextChord,
               SongTrack& track, ToolRandom& random) {
  const int tonic = TonicKey(plan, plan.bass.octave);
  const long beat = kTicksPerQuarter;
  const int velocity = plan.loudness;
  const std::size_t firstNote = track.notes.size();
  auto rootKey = [&](const Chord& chord) {
    int key = tonic + ((chord.tones[0] % 12) + 12) % 12;
    if (key > tonic + 7) key -= 12;
    return key;
  };
  for (std::size_t bar = 0; bar < section.chords.size(); ++bar) {
    const Chord& chord = section.chords[bar];
    const Chord& next = bar + 1 < section.chords.size() ? section.chords[bar + 1] : nextChord;
    const long barStart = start + static_cast<long>(bar) * BarTicks(plan);
    const int root = rootKey(chord);
    const int fifth = root + (chord.tones[2] - chord.tones[0]);
    const int third = root + (chord.tones[1] - chord.tones[0]);
    const int nextRoot = rootKey(next);
    // A step from below or above into the next chord's root, whichever is nearer.
    const int approach = nextRoot + (nextRoot > root ? -1 : 1);
    const std::string& style = plan.bass.style;
    const int beats = plan.beatsPerBar;
    if (style == "roots") {
      const long first = beats == 4 ? 2 * beat : 3 * beat;
      AddNote(track, barStart, first - 30, root, Humanize(velocity, random));
      if (beats == 4) {
        AddNote(track, barStart + 2 * beat, 2 * beat - 30, bar % 2 == 0 ? fifth - 12 : root,
                Humanize(velocity - 10, random));
      }
    } else if (style == "drone") {
      AddNote(track, barStart, BarTicks(plan) - 20, tonic, Humanize(velocity - 5, random));
      if (chord.tones[0] % 12 != 0) {
        AddNote(track, barStart + (beats - 1) * beat, beat - 20, root,
                Humanize(velocity - 15, random));
      }
    } else if (style == "walk") {
      const int line[] = {root, third, fifth, approach};
      for (int b = 0; b < beats; ++b) {
        const int key = b == beats - 1 ? approach : line[b];
        AddNote(track, barStart + b * beat, beat - 30, key,
                Humanize(velocity - 5 * (b % 2), random));
      }
    } else if (style == "pulse" || style == "octaves") {
      for (int eighth = 0; eighth < beats * 2; ++eighth) {
        int key = root;
        if (style == "octaves" && eighth % 2 == 1) key = root + 12;
        if (eighth == beats * 2 - 1) key = approach;
        AddNote(track, barStart + eighth * beat / 2, beat / 2 - 25, key,
                Humanize(velocity - (eighth % 2 == 0 ? 0 : 12), random));
      }
    } else {
      // Gallop: an eighth and two sixteenths on every beat, the fifth on the middle beat.
      for (int b = 0; b < beats; ++b) {
        int key = b == beats / 2 ? fifth - 12 : root;
        if (b == beats - 1) key = approach;
        const long at = barStart + b * beat;
        AddNote(track, at, beat / 2 - 20, key, Humanize(velocity, random));
        AddNote(track, at + beat / 2, beat / 4 - 15, key, Humanize(velocity - 15, random));
        AddNote(track, at + 3 * beat / 4, beat / 4 - 15, key, Humanize(velocity - 10, random));
      }
    }
  }
  // Below the lowest string of a bass guitar a note is felt more than heard: lift it an octave.
  constexpr int kLowestBassKey = 28;
  for (std::size_t i = firstNote; i < track.notes.size(); ++i) {
    while (track.notes[i].key < kLowestBassKey) track.notes[i].key += 12;
  }
}

void WriteDrums(const SongPlan& plan, const SectionPlan& section, long start, SongTrack& track,
                ToolRandom& random) {
  const DrumStyle* style = FindDrumStyle(plan.drums);
  if (style == nullptr) return;
  const int barSteps = BarSteps(plan);
  const int bars = static_cast<int>(section.chords.size());
  const int scale = plan.loudness - 90;
  for (int bar = 0; bar < bars; ++bar) {
    const long barStart = start + static_cast<long>(bar) * BarTicks(plan);
    const bool fillBar = bar == bars - 1 && style->fill != Fill::kNone;
    const int fillFrom = fillBar ? barSteps - 4 : barSteps;
    for (std::size_t line = 0; line < 4; ++line) {
      const DrumLine& drum = style->lines[line];
      if (drum.key == 0 || (section.intro && line > 0)) continue;
      for (int step = 0; step < std::min(fillFrom, barSteps); ++step) {
        const char hit = drum.pattern[step];
        if (hit == '.') continue;
        const int velocity = hit == 'x' ? drum.velocity : drum.velocity * 6 / 10;
        AddNote(track, barStart + step * kTicksPerSixteenth, kTicksPerSixteenth, drum.key,
                Humanize(velocity + scale, random));
      }
    }
    if (bar == 0 && style->crash && !section.intro) {
      AddNote(track, barStart, kTicksPerQuarter, kCrash, Humanize(85 + scale, random));
    }
    if (fillBar) {
      // The fill runs down the toms, or taps the snare for the quiet styles.
      constexpr int kToms[] = {kHighTom, kMidTom, kLowTom, kFloorTom};
      for (int step = 0; step < 4; ++step) {
        const long at = barStart + (fillFrom + step) * kTicksPerSixteenth;
        if (style->fill == Fill::kToms) {
          AddNote(track, at, kTicksPerSixteenth, kToms[step],
                  Humanize(80 + 5 * step + scale, random));
        } else if (step % 2 == 0) {
          AddNote(track, at, kTicksPerSixteenth, kSnare, Humanize(45 + 10 * step + scale, random));
        }
      }
      if (style->fill == Fill::kToms) {
        AddNote(track, barStart + fillFrom * kTicksPerSixteenth, kTicksPerSixteenth, kKick,
                Humanize(85 + scale, random));
      }
    }
  }
}
