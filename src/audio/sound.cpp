// Sound effects and music: the effect table, the current song, its volume and shutting down.
#include "audio/sound.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "core/records.h"
#include "platform/platform.h"

namespace {

// Songs start at this volume, both at start-up and after ResetSound.
constexpr int kStartMusicVolume = 128;
// SetMusicVolume clamps every volume into 0..256.
constexpr int kMaxMusicVolume = 256;

// soundAvailable records whether the mixer opened. soundOn is the player's switch. New sounds
// start only when both are true.
bool soundAvailable = false;
bool soundOn = false;
int musicSong = 0;
// This guards StopMusic, so a song is stopped and freed at most once per PlayMusic. musicSong
// keeps its old handle after the stop.
bool musicPlaying = false;
int musicVolume = kStartMusicVolume;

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

// The error_code overload makes a failing filesystem query count as a missing file instead of
// throwing.
bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

bool SoundEnabled() { return soundOn && soundAvailable; }

bool SoundAvailable() { return soundAvailable; }

bool SoundOn() { return soundOn; }

void SetSoundOn(bool on) { soundOn = on; }

void SetSoundAvailable(bool available) {
  soundAvailable = available;
  // Opening or losing the mixer also sets the player's switch to match, which overrides an earlier
  // "off".
  soundOn = available;
}

int CurrentSong() { return musicSong; }

bool MusicPlaying() { return musicPlaying; }

int MusicVolume() { return musicVolume; }

std::string SoundFile(std::string_view name) {
  return std::string(kSoundFolder) + std::string(name);
}

void SoundInit() {
  SetSoundAvailable(PlatformSoundInit());
  // Handles are zeroed, so every effect loads its sample again on first use.
  effects.fill(EffectSlot{});
}

void ResetSound() {
  SetSoundAvailable(false);
  musicSong = 0;
  musicPlaying = false;
  musicVolume = kStartMusicVolume;
  // The handles are only forgotten, not stopped or freed.
  effects.fill(EffectSlot{});
}

void PlaySoundEffect(int n) {
  if (!SoundEnabled() || n < 1 || n > kEffectCount) return;
  const std::string file = SoundFile(kEffectFiles[n - 1]);
  // A missing file is skipped without a sound, and nothing is loaded for it.
  if (!FileExists(file)) return;
  EffectSlot& effect = effects[n];
  // A sample of 0 means not loaded yet. The sample is loaded on first play and kept for later
  // plays.
  if (effect.sample == 0) effect.sample = PlatformSampleLoad(file.c_str());
  // A request while the effect still sounds is dropped: an effect never overlaps itself.
  if (PlatformChannelPlaying(effect.channel)) return;
  effect.channel = PlatformSamplePlay(effect.sample);
}

void PlayMusic(const std::string& name) {
  // The previous song is stopped first, so it ends even when the new one is missing or sound is
  // off.
  StopMusic();
  // An empty name picks the depth's song. For example, depth 3 gives "sounds/3.mid".
  const std::string file =
      name.empty() ? SoundFile(std::to_string(level.depth) + ".mid") : SoundFile(name);
  if (!FileExists(file) || !SoundEnabled()) return;
  musicSong = PlatformSongLoad(file.c_str());
  PlatformSongVolume(musicSong, musicVolume);
  // musicPlaying holds whether the mixer reported that the song started.
  musicPlaying = PlatformSongPlay(musicSong);
}

void StopMusic() {
  if (!musicPlaying) return;
  PlatformSongStop(musicSong);
  PlatformSongFree(musicSong);
  musicPlaying = false;
}

void StopAllSamples() {
  // Effects never played have handles 0, which the mixer ignores.
  for (int n = 1; n <= kEffectCount; ++n) {
    PlatformChannelStop(effects[n].channel);
    PlatformSampleFree(effects[n].sample);
  }
}

void SetMusicVolume(int volume) {
  // For example, 250 + 16 clamps to 256 and -10 clamps to 0. The stored value changes even with
  // sound off.
  musicVolume = std::clamp(volume, 0, kMaxMusicVolume);
  // With sound off, the value is only stored. PlayMusic applies it when it loads the next song.
  if (SoundEnabled()) PlatformSongVolume(musicSong, musicVolume);
}

void ChangeMusicVolume(int delta) { SetMusicVolume(musicVolume + delta); }

void SoundShutDown() {
  // Music and samples are stopped and freed before the mixer is closed.
  StopMusic();
  StopAllSamples();
  PlatformSoundClose();
}
