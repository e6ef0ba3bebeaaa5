// The generated effects and songs: every file the game names, their formats, lengths and levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "sounds/sound_file_readers.h"

namespace {

// The effects in the order of their numbers 1..24.
const char* const kEffects[] = {"arrowhit", "arrowmiss", "miss",   "mondead",  "pdead", "picklock",
                                "punch",    "scrape",    "search", "swordhit", "thud",  "thunder",
                                "useitem",  "whiphit",   "zipper", "fireball", "bash",  "trumpet",
                                "coin",     "splash",    "drink",  "bite",     "door",  "trap"};

std::vector<std::string> SongNames() {
  std::vector<std::string> names{"exorcist", "intofray", "dead", "win"};
  for (int depth = 1; depth <= 25; ++depth) names.push_back(std::to_string(depth));
  return names;
}

bool IsDepthSong(const std::string& name) { return std::isdigit(name[0]) != 0; }

// Generated into the build folder, where the tests run.
std::filesystem::path SoundFile(const std::string& name, const char* extension) {
  return std::filesystem::path("sounds") / (name + extension);
}

MidiContents ReadSong(const std::string& name) {
  return ReadMidi(ReadFileBytes(SoundFile(name, ".mid")));
}

struct Levels {
  double rmsDbfs = 0.0;
  int peak = 0;  // of 16-bit samples, so 32767 is full scale
};

Levels Measure(const std::vector<std::int16_t>& samples) {
  double sumOfSquares = 0.0;
  int peak = 0;
  for (std::int16_t sample : samples) {
    sumOfSquares += static_cast<double>(sample) * sample;
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  }
  const double rms =
      std::sqrt(sumOfSquares / static_cast<double>(std::max<size_t>(samples.size(), 1))) / 32768.0;
  return {20.0 * std::log10(std::max(rms, 1e-9)), peak};
}

// Decodes an Ogg Vorbis file to the 16-bit samples a player hears, every channel's interleaved;
// empty when it cannot be decoded.
std::vector<std::int16_t> DecodeOgg(const std::filesystem::path& file) {
  const std::string command =
      "oggdec -Q -R -b 16 -e 0 -s 1 -o - '" + file.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::vector<std::int16_t> samples;
  unsigned char bytes[8192];
  size_t got;
  while ((got = std::fread(bytes, 1, sizeof bytes, pipe)) >= 2) {
    for (size_t at = 0; at + 1 < got; at += 2) {
      samples.push_back(static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8));
    }
  }
  if (pclose(pipe) != 0) return {};
  return samples;
}

// The browser's effects, encoded at build time beside the WAVs.
std::filesystem::path BrowserEffect(const std::string& name) {
  return std::filesystem::path("browser-sounds") / (name + ".ogg");
}

}  // namespace

TEST(SoundFiles, EveryFileTheGameNamesIsGenerated) {
  for (const char* effect : kEffects) {
    EXPECT_TRUE(std::filesystem::is_regular_file(SoundFile(effect, ".wav"))) << effect;
  }
  for (const std::string& song : SongNames()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(SoundFile(song, ".mid"))) << song;
  }
}

TEST(SoundFiles, EffectsAreShortMonoPcmThatFadeInAndOutAndNeverClip) {
  for (const char* effect : kEffects) {
    SCOPED_TRACE(effect);
    const WaveContents wave = ReadWave(ReadFileBytes(SoundFile(effect, ".wav")));
    ASSERT_EQ(wave.error, "");
    EXPECT_EQ(wave.format, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.sampleRate, 44100);
    EXPECT_EQ(wave.bitsPerSample, 16);
    const double seconds = static_cast<double>(wave.samples.size()) / 44100.0;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 3.0);
    ASSERT_GE(wave.samples.size(), 20u);
    int peak = 0;
    for (std::int16_t sample : wave.samples) {
      EXPECT_NE(sample, 32767);
      EXPECT_NE(sample, -32767);
      EXPECT_NE(sample, -32768);
      peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    // Loud enough to hear over the music, but with headroom.
    EXPECT_GT(peak, 32768 / 4);
    // The first and last few samples are close to silence: no click when it starts or stops.
    for (std::size_t i = 0; i < 10; ++i) {
      EXPECT_LE(std::abs(wave.samples[i]), 328) << "sample " << i;
      EXPECT_LE(std::abs(wave.samples[wave.samples.size() - 1 - i]), 328) << "from the end " << i;
    }
  }
}

TEST(SoundFiles, SongsAreGeneralMidiThatEndEveryTrackAndLastTheirTime) {
  for (const std::string& name : SongNames()) {
    SCOPED_TRACE(name);
    const MidiContents midi = ReadSong(name);
    ASSERT_EQ(midi.error, "");
    EXPECT_EQ(midi.format, 1);
    EXPECT_GT(midi.division, 0);
    EXPECT_TRUE(midi.everyTrackEndsWithEndOfTrack);
    EXPECT_FALSE(midi.channelsMixedInATrack);
    // One tempo for the whole song, so the loop comes round at the speed it started with.
    ASSERT_EQ(midi.tempos.size(), 1u);
    EXPECT_EQ(midi.tempos[0].first, 0);
    for (const auto& [channel, program] : midi.programs) {
      EXPECT_NE(channel, 9) << "a program change on the drum channel";
      EXPECT_GE(program, 0);
      EXPECT_LE(program, 127);
    }
    bool drums = false;
    for (const MidiNote& note : midi.notes) {
      // Every note is released by the end: nothing hangs over into the restart.
      EXPECT_GE(note.end, note.start) << "key " << note.key << " at " << note.start;
      EXPECT_LE(note.end, midi.lastTick);
      if (note.channel == 9) {
        drums = true;
        EXPECT_GE(note.key, 35) << "not a General MIDI drum";
        EXPECT_LE(note.key, 81) << "not a General MIDI drum";
      }
    }
    const double seconds = MidiSeconds(midi, midi.lastTick);
    if (IsDepthSong(name)) {
      EXPECT_TRUE(drums);
      EXPECT_GE(seconds, 60.0);
      EXPECT_LE(seconds, 180.0);
    } else {
      EXPECT_GE(seconds, 20.0);
      EXPECT_LE(seconds, 150.0);
    }
  }
}

TEST(SoundFiles, NoTwoSongsAreTheSame) {
  std::map<std::vector<std::pair<long, int>>, std::string> heard;
  for (const std::string& name : SongNames()) {
    const MidiContents midi = ReadSong(name);
    std::vector<std::pair<long, int>> melody;
    for (const MidiNote& note : midi.notes) {
      if (note.channel == 0) melody.emplace_back(note.start, note.key);
    }
    EXPECT_GT(melody.size(), 8u) << name;
    const auto [where, fresh] = heard.emplace(melody, name);
    EXPECT_TRUE(fresh) << name << " has the melody of " << where->second;
  }
}

// Going down, each group of five depths is on average faster and lower than the one above.
TEST(SoundFiles, DepthSongsGrowFasterAndLowerGoingDown) {
  double previousTempo = 0.0, previousPitch = 1000.0;
  for (int group = 0; group < 5; ++group) {
    double tempo = 0.0, pitch = 0.0;
    for (int depth = group * 5 + 1; depth <= group * 5 + 5; ++depth) {
      const MidiContents midi = ReadSong(std::to_string(depth));
      ASSERT_EQ(midi.tempos.size(), 1u);
      tempo += 60e6 / midi.tempos[0].second / 5.0;
      double keys = 0.0;
      int count = 0;
      for (const MidiNote& note : midi.notes) {
        if (note.channel == 9) continue;
        keys += note.key;
        ++count;
      }
      pitch += keys / count / 5.0;
    }
    EXPECT_GT(tempo, previousTempo) << "depths " << group * 5 + 1 << " to " << group * 5 + 5;
    EXPECT_LT(pitch, previousPitch) << "depths " << group * 5 + 1 << " to " << group * 5 + 5;
    previousTempo = tempo;
    previousPitch = pitch;
  }
}

// A level's song neither jumps out nor fades away beside the others, and none reaches full scale,
// where the decoded song would clip.
TEST(SoundFiles, RenderedSongsAreEquallyLoudAndNeverClip) {
  if (!std::filesystem::exists(SoundFile("1", ".ogg"))) {
    GTEST_SKIP() << "the songs were not rendered in this build";
  }
  std::map<double, std::string> byLoudness;
  for (const std::string& name : SongNames()) {
    SCOPED_TRACE(name);
    const std::vector<std::int16_t> samples = DecodeOgg(SoundFile(name, ".ogg"));
    ASSERT_FALSE(samples.empty()) << "oggdec could not decode " << SoundFile(name, ".ogg");
    const Levels levels = Measure(samples);
    EXPECT_LT(levels.peak, 32767) << "the song reaches full scale";
    byLoudness.emplace(levels.rmsDbfs, name);
  }
  const auto& [quietest, quietName] = *byLoudness.begin();
  const auto& [loudest, loudName] = *byLoudness.rbegin();
  EXPECT_LE(loudest - quietest, 2.0) << loudName << " at " << loudest << " dBFS RMS, " << quietName
                                     << " at " << quietest << " dBFS RMS";
}

// The browser plays each effect from its Ogg Vorbis encoding: it must last exactly as long as the
// WAV the desktop plays, sound as loud, and never clip where the WAV did not. Vorbis drops a little
// of the noisiest effects' highest partials (whiphit 0.6 dB RMS, search 1 dB of its peak), below
// the 1 dB a listener tells apart.
TEST(SoundFiles, BrowserEffectsLastAndSoundAsTheirWaves) {
  if (!std::filesystem::exists(BrowserEffect("thunder"))) {
    GTEST_SKIP() << "the browser's effects were not encoded in this build";
  }
  for (const char* effect : kEffects) {
    SCOPED_TRACE(effect);
    const WaveContents wave = ReadWave(ReadFileBytes(SoundFile(effect, ".wav")));
    ASSERT_EQ(wave.error, "");
    const std::vector<std::int16_t> decoded = DecodeOgg(BrowserEffect(effect));
    ASSERT_FALSE(decoded.empty()) << "oggdec could not decode " << BrowserEffect(effect);
    EXPECT_EQ(decoded.size(), wave.samples.size()) << "samples, at 44,100 a second";
    const Levels heard = Measure(decoded);
    const Levels made = Measure(wave.samples);
    EXPECT_NEAR(heard.rmsDbfs, made.rmsDbfs, 1.0) << "dBFS RMS";
    EXPECT_NEAR(20.0 * std::log10(static_cast<double>(heard.peak) / made.peak), 0.0, 1.5)
        << "dB from the WAV's peak " << made.peak << " to " << heard.peak;
    EXPECT_LT(heard.peak, 32767) << "the encoding reaches full scale";
  }
}
