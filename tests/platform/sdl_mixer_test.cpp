// The SDL mixer backend on SDL's dummy audio driver, with sound files written by the test.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/mixer.h"

namespace {

namespace fs = std::filesystem;

void PutLittle(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutBig(std::string& bytes, uint32_t value, int size) {
  for (int i = size - 1; i >= 0; --i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Mono 16-bit silence long enough to still sound when the test asks.
std::string WaveFile(int seconds) {
  const uint32_t dataSize = 44100u * 2u * static_cast<uint32_t>(seconds);
  std::string bytes = "RIFF";
  PutLittle(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  PutLittle(bytes, 16, 4);
  PutLittle(bytes, 1, 2);  // PCM
  PutLittle(bytes, 1, 2);  // mono
  PutLittle(bytes, 44100, 4);
  PutLittle(bytes, 44100 * 2, 4);
  PutLittle(bytes, 2, 2);
  PutLittle(bytes, 16, 2);
  bytes += "data";
  PutLittle(bytes, dataSize, 4);
  bytes.append(dataSize, '\0');
  return bytes;
}

// One piano note as a standard MIDI file.
std::string MidiFile() {
  const std::string track = {0x00, '\xc0', 0x00,                                  // piano
                             0x00, '\x90', 0x3c, 0x40, 0x60, '\x80', 0x3c, 0x40,  // one beat of C
                             0x00, '\xff', 0x2f, 0x00};                           // end of track
  std::string bytes = "MThd";
  PutBig(bytes, 6, 4);
  PutBig(bytes, 0, 2);
  PutBig(bytes, 1, 2);
  PutBig(bytes, 96, 2);
  bytes += "MTrk";
  PutBig(bytes, static_cast<uint32_t>(track.size()), 4);
  return bytes + track;
}

bool SoundFontInstalled() {
  for (const char* path :
       {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2"}) {
    if (fs::exists(path)) return true;
  }
  return false;
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("murkhollow_mixer_" + std::to_string(getpid()));
    fs::create_directories(folder);
    Write("beep.wav", WaveFile(30));
    Write("broken.wav", "RIFF and nothing else");
    Write("tune.mid", MidiFile());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    PlatformSoundClose();
    fs::remove_all(folder);
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  fs::path folder;
};

TEST_F(MixerTest, SamplesPlayOnChannelsThatStaleHandlesCannotClaim) {
  ASSERT_TRUE(PlatformSoundInit());
  EXPECT_EQ(PlatformSampleLoad(Path("missing.wav").c_str()), 0);
  EXPECT_EQ(PlatformSampleLoad(Path("broken.wav").c_str()), 0);
  const int sample = PlatformSampleLoad(Path("beep.wav").c_str());
  ASSERT_GT(sample, 0);

  const int first = PlatformSamplePlay(sample);
  const int second = PlatformSamplePlay(sample);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  EXPECT_NE(first, second);
  EXPECT_TRUE(PlatformChannelPlaying(first));
  EXPECT_TRUE(PlatformChannelPlaying(second));

  PlatformChannelStop(first);
  EXPECT_FALSE(PlatformChannelPlaying(first));
  EXPECT_TRUE(PlatformChannelPlaying(second));

  // The freed channel is taken again; the old handle must not report the new sound as its own.
  const int third = PlatformSamplePlay(sample);
  ASSERT_GT(third, 0);
  EXPECT_TRUE(PlatformChannelPlaying(third));
  EXPECT_FALSE(PlatformChannelPlaying(first));
  PlatformChannelStop(first);
  EXPECT_TRUE(PlatformChannelPlaying(third));

  // Freeing a sample silences it; its handle then plays nothing.
  PlatformSampleFree(sample);
  EXPECT_FALSE(PlatformChannelPlaying(second));
  EXPECT_FALSE(PlatformChannelPlaying(third));
  EXPECT_EQ(PlatformSamplePlay(sample), 0);
  PlatformSampleFree(sample);

  // Handle 0 ("none") is ignored everywhere.
  EXPECT_EQ(PlatformSamplePlay(0), 0);
  EXPECT_FALSE(PlatformChannelPlaying(0));
  PlatformChannelStop(0);
  PlatformSampleFree(0);
}

TEST_F(MixerTest, TheDeviceClosesWhenAllIsQuietAndOpensForTheNextSound) {
  ASSERT_TRUE(PlatformSoundInit());
  const int sample = PlatformSampleLoad(Path("beep.wav").c_str());
  ASSERT_GT(sample, 0);
  const int channel = PlatformSamplePlay(sample);
  ASSERT_GT(channel, 0);
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // While a sound plays the device stays open.
  CloseAudioDeviceWhenQuiet();
  EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
  EXPECT_TRUE(PlatformChannelPlaying(channel));

  PlatformChannelStop(channel);
  CloseAudioDeviceWhenQuiet();
  EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 0);
  EXPECT_FALSE(PlatformChannelPlaying(channel));

  // The loaded sample plays again on a device opened for it.
  const int again = PlatformSamplePlay(sample);
  ASSERT_GT(again, 0);
  EXPECT_TRUE(PlatformChannelPlaying(again));
  EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
}

TEST_F(MixerTest, SongsLoadThroughTheSoundFontAndStopAndFree) {
  ASSERT_TRUE(PlatformSoundInit());
  EXPECT_EQ(PlatformSongLoad(Path("missing.mid").c_str()), 0);
  EXPECT_FALSE(PlatformSongPlay(0));
  PlatformSongVolume(0, 100);
  PlatformSongStop(0);
  PlatformSongFree(0);
  if (!SoundFontInstalled()) GTEST_SKIP() << "no General MIDI soundfont installed";

  const int song = PlatformSongLoad(Path("tune.mid").c_str());
  ASSERT_GT(song, 0) << SDL_GetError();
  PlatformSongVolume(song, 300);
  EXPECT_TRUE(PlatformSongPlay(song));
  PlatformSongVolume(song, 64);
  PlatformSongStop(song);
  PlatformSongFree(song);
  EXPECT_FALSE(PlatformSongPlay(song));
  PlatformSongVolume(song, 64);
  PlatformSongFree(song);

  // A second song gets a handle of its own, never the freed one.
  const int next = PlatformSongLoad(Path("tune.mid").c_str());
  EXPECT_GT(next, song);
}

// The build's own rendered songs sit in sounds/ of the build folder, the tests' working folder.
TEST_F(MixerTest, ASongRenderedBesideItsMidiFileIsPlayedInsteadOfSynthesized) {
  ASSERT_TRUE(PlatformSoundInit());
  if (!fs::exists("sounds/1.ogg")) GTEST_SKIP() << "the songs were not rendered in this build";
  const int rendered = PlatformSongLoad("sounds/1.mid");
  ASSERT_GT(rendered, 0);
  ASSERT_TRUE(PlatformSongPlay(rendered));
  EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_OGG);
  PlatformSongStop(rendered);
  PlatformSongFree(rendered);

  // A broken rendering falls back to the MIDI file.
  if (!SoundFontInstalled()) GTEST_SKIP() << "no General MIDI soundfont installed";
  Write("tune.ogg", "OggS and nothing else");
  const int synthesized = PlatformSongLoad(Path("tune.mid").c_str());
  ASSERT_GT(synthesized, 0);
  ASSERT_TRUE(PlatformSongPlay(synthesized));
  EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MID);
  PlatformSongStop(synthesized);
}

TEST_F(MixerTest, WithoutAnAudioDeviceSoundStaysOff) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(PlatformSoundInit());
  EXPECT_EQ(PlatformSampleLoad(Path("beep.wav").c_str()), 0);
  EXPECT_EQ(PlatformSongLoad(Path("tune.mid").c_str()), 0);
  PlatformSoundClose();
}

}  // namespace
