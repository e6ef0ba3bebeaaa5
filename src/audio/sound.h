// Sound effects and music: the effect table, the current song and its volume.
#pragma once

#include <string>
#include <string_view>

extern int soundAvailable;
extern int soundOn;
extern int musicSong;
extern int musicPlaying;
extern int musicVolume;  // 0..256

constexpr int kEffectCount = 24;

// The effect numbers, named after what each one sounds: the index into the effect table.
enum SoundEffect {
  kArrowHitSound = 1,
  kArrowMissSound,
  kMissSound,
  kMonsterDeathSound,
  kCharacterDeathSound,
  kPicklockSound,
  kPunchSound,
  kScrapeSound,
  kSearchSound,
  kSwordHitSound,
  kThudSound,
  kThunderSound,
  kUseItemSound,
  kWhipHitSound,
  kZipperSound,
  kFireballSound,
  kBashSound,
  kTrumpetSound,
  kCoinSound,
  kSplashSound,
  kDrinkSound,
  kBiteSound,
  kDoorSound,
  kTrapSound,
};
static_assert(kTrapSound == kEffectCount);
// Every sound file lives here, under the working directory.
constexpr std::string_view kSoundFolder = "sounds/";

// Whether new sounds may start: the mixer works and the player has not switched sound off.
bool SoundEnabled();
// The path of a sound file given by its name ("coin.wav" gives "sounds/coin.wav").
std::string SoundFile(std::string_view name);

void SoundInit();
// Back to the state of a fresh start, the music volume included, then SoundInit; tests call it
// so no sound setting leaks from one case into the next.
void ResetSound();
// Effect n (1..24) of the effect table; each is loaded once and never overlaps itself.
void PlaySoundEffect(int n);
// name empty: the song of the current depth.
void PlayMusic(const std::string& name);
void StopMusic();
// Title, death and victory: plays a song (and effect n, if not 0) until a key is pressed.
// file is the song's path, "sounds/exorcist.mid"; a bare name is looked up in sounds/.
void PlayJingleUntilKey(const std::string& file, int effect);
void StopAllSamples();
// Keys "+" and "-": change musicVolume by delta within 0..256 and apply it to the current song.
void ChangeMusicVolume(int delta);
void SoundShutDown();
