// Composes the game's songs from their parameter files into standard MIDI files.
//
// Usage: compose_songs SOURCE_FOLDER OUTPUT_FOLDER
// Every NAME.txt in the source folder becomes NAME.mid. A source gives the key, mode, tempo and
// metre, the instruments and their patterns, the motifs, a chord progression per section and the
// form; the composer grows the melody from the motifs and writes chords, bass and drums under it.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "midi_file.h"
#include "parameters.h"
#include "song_parts.h"

namespace {

// A mode is given as the semitone offsets of its seven scale steps above the tonic. ReadSong
// copies the row that a mode line names into the plan. StepSemitones and MakeChord then read the
// offsets from there.
struct ModeName {
  const char* name;
  std::array<int, 7> steps;
};

// FindNamed matches names whole and with case, so a mode line must use one of these spellings
// exactly. Every row starts at 0, so step 0 is the tonic itself.
constexpr ModeName kModes[] = {
    {"ionian", {0, 2, 4, 5, 7, 9, 11}},     {"lydian", {0, 2, 4, 6, 7, 9, 11}},
    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"aeolian", {0, 2, 3, 5, 7, 8, 10}},    {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
    {"phrygian", {0, 1, 3, 5, 7, 8, 10}},   {"phrygiandominant", {0, 1, 4, 5, 7, 8, 10}},
    {"locrian", {0, 1, 3, 5, 6, 8, 10}},
};

struct NoteName {
  const char* name;
  int pitchClass;
};

// A sharp and its matching flat give the same pitch class; for example both C# and Db give 1. Only
// these spellings are accepted for a key.
constexpr NoteName kNoteNames[] = {{"C", 0},   {"C#", 1}, {"Db", 1}, {"D", 2},  {"D#", 3},
                                   {"Eb", 3},  {"E", 4},  {"F", 5},  {"F#", 6}, {"Gb", 6},
                                   {"G", 7},   {"G#", 8}, {"Ab", 8}, {"A", 9},  {"A#", 10},
                                   {"Bb", 10}, {"B", 11}};

// Everything a source file says, before the form is laid out.
struct SongSource {
  SongPlan plan;
  // Motifs are keyed by section letter. A later motif line with the same letter replaces the
  // earlier motif.
  std::map<char, Motif> motifs;
  // A later progression line with the same letter adds its chords to the end of the earlier ones,
  // because ReadSong pushes onto the existing vector.
  std::map<char, std::vector<Chord>> progressions;
  // The form keeps one entry per letter, so "AAB" and "A A B" give the same three sections.
  std::vector<char> form;
  // The turnaround counts only when hasTurnaround is set. PlanForm then puts it in place of the
  // last chord of the last section.
  Chord turnaround;
  bool hasTurnaround = false;
};

// The first value must be exactly one character. It names the motif or progression, and the line's
// other values start at index 1.
char Letter(const std::filesystem::path& file, const ParameterLine& line) {
  if (line.values.empty() || line.values[0].size() != 1) RejectParameter(file, line, "a letter");
  return line.values[0][0];
}

// The values are program, octave, then a style when hasStyle is set, then an optional volume. For
// example "bass 33 2 walk 90" gives program 33, octave 2, style walk and volume 90. Without a
// volume the part keeps the volume PartSettings starts with.
PartSettings ReadPart(const std::filesystem::path& file, const ParameterLine& line, bool hasStyle) {
  PartSettings part;
  // PlanForm requires this flag on lead, chords and bass. Compose checks it before it uses the
  // second voice.
  part.present = true;
  part.program = ParameterInteger(file, line, 0);
  part.octave = ParameterInteger(file, line, 1);
  if (part.program < 0 || part.program > 127) RejectParameter(file, line, "program 0..127");
  if (part.octave < 1 || part.octave > 6) RejectParameter(file, line, "octave 1..6");
  std::size_t next = 2;
  if (hasStyle) {
    if (line.values.size() <= next) RejectParameter(file, line, "missing style");
    part.style = line.values[next++];
  }
  if (line.values.size() > next) part.volume = ParameterInteger(file, line, next);
  return part;
}

// Each token after the letter is STEP:LENGTH, with the length in sixteenths, or r:LENGTH for a
// rest. A lone "|" is only a bar line for the reader and is skipped. For example "0:4 2:4 r:8"
// gives two quarters on steps 0 and 2, then a half-note rest.
Motif ReadMotif(const std::filesystem::path& file, const ParameterLine& line) {
  Motif motif;
  for (std::size_t i = 1; i < line.values.size(); ++i) {
    const std::string& token = line.values[i];
    if (token == "|") continue;
    const std::size_t colon = token.find(':');
    if (colon == std::string::npos) RejectParameter(file, line, "a note is STEP:LENGTH: " + token);
    MotifNote note;
    const std::string step = token.substr(0, colon);
    char* end = nullptr;
    note.length = static_cast<int>(std::strtol(token.c_str() + colon + 1, &end, 10));
    // strtol must use up all of the length text. Trailing characters, or a length of zero or less,
    // are refused.
    if (*end != '\0' || note.length <= 0) RejectParameter(file, line, "bad length: " + token);
    if (step == "r") {
      note.rest = true;
    } else {
      // A step may be negative or above 6; StepSemitones folds such steps into other octaves.
      note.step = static_cast<int>(std::strtol(step.c_str(), &end, 10));
      if (step.empty() || *end != '\0') RejectParameter(file, line, "bad step: " + token);
    }
    motif.push_back(note);
  }
  if (motif.empty()) RejectParameter(file, line, "empty motif");
  return motif;
}

// A chord token is a degree digit, optionally followed by one quality letter. "5" builds the triad
// from the mode's own steps, "5M" forces major, "2m" minor and "7d" diminished. An empty token
// gives degree 0, which is refused.
Chord ReadChord(const std::filesystem::path& file, const ParameterLine& line, const SongPlan& plan,
                const std::string& token) {
  const int degree = token.empty() ? 0 : token[0] - '0';
  const std::string quality = token.size() > 1 ? token.substr(1) : "";
  if (degree < 1 || degree > 7 || token.size() > 2 ||
      (!quality.empty() && quality != "M" && quality != "m" && quality != "d")) {
    RejectParameter(file, line, "a chord is a degree 1..7 with M, m or d: " + token);
  }
  return MakeChord(plan, degree, quality);
}

SongSource ReadSong(const std::filesystem::path& file) {
  SongSource source;
  SongPlan& plan = source.plan;
  // The title defaults to the file name without its extension. A title line replaces it with its
  // words joined by single spaces.
  plan.title = file.stem().string();
  std::vector<ParameterLine> lines = ReadParameterFile(file);
  // Key and mode first: the chords are spelled in them, wherever they stand in the file.
  for (const ParameterLine& line : lines) {
    if (line.key == "key") {
      plan.tonicPitchClass = FindNamed(file, line, kNoteNames, "key").pitchClass;
    } else if (line.key == "mode") {
      plan.mode = FindNamed(file, line, kModes, "mode").steps;
    }
  }
  // Lines are handled in file order, so a later line for a setting overwrites an earlier one.
  // Progression and form lines are the exception: they add to what came before.
  for (const ParameterLine& line : lines) {
    if (line.key == "key" || line.key == "mode") continue;
    if (line.key == "title") {
      plan.title.clear();
      for (const std::string& word : line.values)
        plan.title += (plan.title.empty() ? "" : " ") + word;
    } else if (line.key == "tempo") {
      plan.tempo = ParameterInteger(file, line, 0);
      if (plan.tempo < 40 || plan.tempo > 220) RejectParameter(file, line, "tempo 40..220");
    } else if (line.key == "meter") {
      plan.beatsPerBar = ParameterInteger(file, line, 0);
      if (plan.beatsPerBar != 3 && plan.beatsPerBar != 4) RejectParameter(file, line, "3 or 4");
    } else if (line.key == "seed") {
      // Every random choice in Compose draws from one generator seeded with this value, so the
      // same seed reproduces the same song.
      plan.seed = static_cast<std::uint64_t>(ParameterInteger(file, line, 0));
    } else if (line.key == "loudness") {
      plan.loudness = ParameterInteger(file, line, 0);
      if (plan.loudness < 30 || plan.loudness > 120) RejectParameter(file, line, "30..120");
    } else if (line.key == "lead") {
      plan.lead = ReadPart(file, line, false);
    } else if (line.key == "second") {
      plan.second = ReadPart(file, line, false);
    } else if (line.key == "chords") {
      plan.chords = ReadPart(file, line, true);
      if (!KnownChordStyle(plan.chords.style)) RejectParameter(file, line, "unknown style");
    } else if (line.key == "bass") {
      plan.bass = ReadPart(file, line, true);
      if (!KnownBassStyle(plan.bass.style)) RejectParameter(file, line, "unknown style");
    } else if (line.key == "drums") {
      // A missing value becomes the empty string, which KnownDrumStyle refuses. "none" is the only
      // word accepted besides the drum style names.
      plan.drums = line.values.empty() ? "" : line.values[0];
      if (!KnownDrumStyle(plan.drums)) RejectParameter(file, line, "unknown drum style");
    } else if (line.key == "motif") {
      source.motifs[Letter(file, line)] = ReadMotif(file, line);
    } else if (line.key == "progression") {
      std::vector<Chord>& chords = source.progressions[Letter(file, line)];
      for (std::size_t i = 1; i < line.values.size(); ++i) {
        chords.push_back(ReadChord(file, line, plan, line.values[i]));
      }
      if (chords.empty()) RejectParameter(file, line, "no chords");
    } else if (line.key == "form") {
      for (const std::string& word : line.values) {
        for (char letter : word) source.form.push_back(letter);
      }
    } else if (line.key == "turnaround") {
      if (line.values.empty()) RejectParameter(file, line, "missing chord");
      source.turnaround = ReadChord(file, line, plan, line.values[0]);
      source.hasTurnaround = true;
    } else {
      RejectParameter(file, line, "unknown setting");
    }
  }
  return source;
}

// Unlike RejectParameter, this has no line to point at, because these are faults of the song as a
// whole.
[[noreturn]] void RejectSong(const std::filesystem::path& file, const std::string& why) {
  std::cerr << file.string() << ": " << why << "\n";
  std::exit(1);
}

// Lays the form out as sections and checks that motifs and progressions fit the bars.
void PlanForm(const std::filesystem::path& file, SongSource& source) {
  SongPlan& plan = source.plan;
  if (!plan.lead.present || !plan.bass.present || !plan.chords.present) {
    RejectSong(file, "needs lead, chords and bass");
  }
  // "none" skips the metre check. DrumStyleBeats gives 0 for a name with no style, and no meter
  // line can set a metre of 0.
  if (plan.drums != "none" && DrumStyleBeats(plan.drums) != plan.beatsPerBar) {
    RejectSong(file, "the drum style is written for another metre");
  }
  if (source.form.empty()) RejectSong(file, "no form");
  std::map<char, int> heard;
  for (char letter : source.form) {
    SectionPlan section;
    section.letter = letter;
    section.intro = letter == 'I';
    const char harmony = section.intro && !source.progressions.count('I') ? 'A' : letter;
    if (!source.progressions.count(harmony)) {
      RejectSong(file, std::string("no progression for section ") + letter);
    }
    // The progression is copied, so halving the intro's chords or setting the turnaround leaves
    // the shared progression in source unchanged.
    section.chords = source.progressions[harmony];
    // Without a progression of its own the intro is the first half of the theme's, so the
    // theme arrives within a few bars: the game starts a level's song on every arrival.
    if (section.intro && harmony == 'A' && section.chords.size() >= 2) {
      section.chords.resize(section.chords.size() / 2);
    }
    if (!section.intro) {
      if (!source.motifs.count(letter)) RejectSong(file, std::string("no motif ") + letter);
      // This points into source.motifs, so the plan is usable only while source lives, which in
      // main covers Compose.
      section.motif = &source.motifs[letter];
      // The motif must last whole bars, and the section must hold a whole number of motifs. For
      // example, in 4/4 a bar is 16 sixteenths, so a 32-sixteenth motif spans 2 bars; 8 chords
      // then make 4 phrases, while 7 chords are refused. Every length is positive, so a motif
      // shorter than a bar fails the first test before any division by zero.
      int steps = 0;
      for (const MotifNote& note : *section.motif) steps += note.length;
      const int barSteps = plan.beatsPerBar * 4;
      const int bars = static_cast<int>(section.chords.size());
      if (steps % barSteps != 0 || bars % (steps / barSteps) != 0) {
        RejectSong(file, std::string("motif ") + letter + " does not fill whole phrases");
      }
    }
    // This counts earlier sections with the same letter: 0 the first time, 1 the second.
    // ShapePhrase uses the count to vary a theme that is heard again.
    section.occurrence = heard[letter]++;
    plan.sections.push_back(section);
  }
  // The form is known not to be empty, so back() exists. Every progression holds at least one
  // chord, and halving keeps at least one, so chords.back() exists too.
  SectionPlan& last = plan.sections.back();
  last.endsSong = true;
  if (source.hasTurnaround) last.chords.back() = source.turnaround;
}

// Sections are laid end to end, and every part of a section starts at the same tick. The tick then
// moves on by the section's length; for example 8 bars of 4/4 at 480 ticks per quarter is 15360
// ticks.
Song Compose(const SongPlan& plan) {
  Song song;
  song.title = plan.title;
  song.tempo = plan.tempo;
  song.beatsPerBar = plan.beatsPerBar;
  // The fields are name, channel, program, volume, pan, reverb and notes. Each part gets its own
  // channel and its own pan position.
  SongTrack lead{"Melody", 0, plan.lead.program, plan.lead.volume, 72, 50, {}};
  SongTrack second{"Answer", 1, plan.second.program, plan.second.volume, 52, 55, {}};
  SongTrack chords{"Chords", 2, plan.chords.program, plan.chords.volume, 44, 65, {}};
  SongTrack bass{"Bass", 3, plan.bass.program, plan.bass.volume, 64, 25, {}};
  SongTrack drums{"Drums", kDrumChannel, 0, 100, 64, 40, {}};
  // Every part draws from one generator in a fixed call order. Reordering the Write calls, or
  // adding a draw, changes every later note.
  ToolRandom random;
  SeedToolRandom(random, plan.seed);
  long tick = 0;
  for (std::size_t i = 0; i < plan.sections.size(); ++i) {
    const SectionPlan& section = plan.sections[i];
    // Sections other than the first theme take the answering voice, when there is one.
    SongTrack& voice = plan.second.present && section.letter != 'A' ? second : lead;
    WriteMelody(plan, section, tick, voice, random);
    WriteChords(plan, section, tick, chords, random);
    // The last section's bass leads into the first section's opening chord, because the song loops
    // back to its start.
    const SectionPlan& next = plan.sections[(i + 1) % plan.sections.size()];
    WriteBass(plan, section, tick, next.chords.front(), bass, random);
    WriteDrums(plan, section, tick, drums, random);
    tick += static_cast<long>(section.chords.size()) * plan.beatsPerBar * kTicksPerQuarter;
  }
  // endTick is the sum of all section lengths. The MIDI writer cuts off any note that would ring
  // past it.
  song.endTick = tick;
  song.tracks.push_back(lead);
  // An absent second voice, or drums set to "none", adds no track. The file header's track count
  // follows tracks.size().
  if (plan.second.present) song.tracks.push_back(second);
  song.tracks.push_back(chords);
  song.tracks.push_back(bass);
  if (plan.drums != "none") song.tracks.push_back(drums);
  return song;
}

}  // namespace

int main(int argc, char** argv) {
  return GenerateFiles(argc, argv, "compose_songs", ".mid", [](const std::filesystem::path& file) {
    // Each source is read, its form laid out, the song composed and its bytes returned for
    // writing. Any error ends the tool inside these steps.
    SongSource source = ReadSong(file);
    PlanForm(file, source);
    return MidiFileBytes(Compose(source.plan));
  });
}
