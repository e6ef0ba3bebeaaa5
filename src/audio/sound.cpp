// Sound effects and music: the effect table, the current song, its volume and shutting down.
#include "audio/sound.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "core/records.h"
#include "platform/platform.h"

int soundAvailable = 0;
int soundOn = 0;
int musicSong = 0;
int musicPlaying = 0;
namespace {
constexpr int kStartMusicVolume = 128;
}  // namespace

int musicVolume = kStartMusicVolume;

namespace {

constexpr int kMaxMusicVolume = 256;

// The file of each effect, by effect number minus one.
constexpr std::array<std::string_view, kEffectCount> kEffectFiles = {
    "arrowhit.wav", "arrowmiss.wav", "miss.wav",   "mondead.wav",  "pdead.wav", "picklock.wav",
    "punch.wav",    "scrape.wav",    "search.wav", "swordhit.wav", "thud.wav",  "thunder.wav",
    "useitem.wav",  "whiphit.wav",   "zipper.wav", "fireball.wav", "bash.wav",  "trumpet.wav",
    "coin.wav",     "splash.wav",    "drink.wav",  "bite.wav",     "door.wav",  "trap.wav",
};

// For each effect 1..24 (index 0 unused): the channel it last played on and its loaded sample.
struct EffectSlot {
  int channel = 0;
  int sample = 0;
};
std::array<EffectSlot, kEffectCount + 1> effects;

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

bool SoundEnabled() { return soundOn == 1 && soundAvailable == 1; }

std::string SoundFile(std::string_view name) {
  return std::string(kSoundFolder) + std::string(name);
}

void SoundInit() {
  soundAvailable = PlatformSoundInit() ? 1 : 0;
  soundOn = soundAvailable;
  effects.fill(EffectSlot{});
}

void ResetSound() {
  musicSong = 0;
  musicPlaying = 0;
  musicVolume = kStartMusicVolume;
  SoundInit();
}

void PlaySoundEffect(int n) {
  if (!SoundEnabled() || n < 1 || n > kEffectCount) return;
  const std::string file = SoundFile(kEffectFiles[n - 1]);
  if (!FileExists(file)) return;
  EffectSlot& effect = effects[n];
  if (effect.sample == 0) effect.sample = PlatformSampleLoad(file.c_str());
  // A request while the effect still sounds is dropped: an effect never overlaps itself.
  if (PlatformChannelPlaying(effect.channel)) return;
  effect.channel = PlatformSamplePlay(effect.sample);
}

void PlayMusic(const std::string& name) {
  StopMusic();
  const std::string file =
      name.empty() ? SoundFile(std::to_string(level.depth) + ".mid") : SoundFile(name);
  if (!FileExists(file) || !SoundEnabled()) return;
  musicSong = PlatformSongLoad(file.c_str());
  PlatformSongVolume(musicSong, musicVolume);
  musicPlaying = PlatformSongPlay(musicSong) ? 1 : 0;
}

void StopMusic() {
  if (musicPlaying == 0) return;
  PlatformSongStop(musicSong);
  PlatformSongFree(musicSong);
  musicPlaying = 0;
}

void StopAllSamples() {
  // Effects never played have handles 0, which the mixer ignores.
  for (int n = 1; n <= kEffectCount; ++n) {
    PlatformChannelStop(effects[n].channel);
    PlatformSampleFree(effects[n].sample);
  }
}

void ChangeMusicVolume(int delta) {
  musicVolume = std::clamp(musicVolume + delta, 0, kMaxMusicVolume);
  if (SoundEnabled()) PlatformSongVolume(musicSong, musicVolume);
}

void SoundShutDown() {
  StopMusic();
  StopAllSamples();
  PlatformSoundClose();
}
