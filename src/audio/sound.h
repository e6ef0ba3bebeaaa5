// Sound effects and music: the effect table, the current song and its volume.
#pragma once

#include <string>
#include <string_view>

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
// Whether the mixer opened at start-up.
bool SoundAvailable();
// The player's sound switch, key "S"; on by itself whenever the mixer opens.
bool SoundOn();
void SetSoundOn(bool on);
// Takes the mixer as working or not without asking it, and the switch with it, as SoundInit
// would: a replay must hear the title's key as the recorded game's machine did.
void SetSoundAvailable(bool available);
// The mixer's handle of the current song, and whether it is playing.
int CurrentSong();
bool MusicPlaying();
// 0..256; 128 at start.
int MusicVolume();
// The path of a sound file given by its name ("coin.wav" gives "sounds/coin.wav").
std::string SoundFile(std::string_view name);

// Opens the mixer, switches sound on if it works and forgets every loaded effect.
void SoundInit();
// Back to the state of a fresh start before SoundInit: no mixer, no song, the music volume at
// its start, so no sound setting leaks from one game or test into the next.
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
// Sets the music volume, held within 0..256, and applies it to the current song.
void SetMusicVolume(int volume);
// Keys "+" and "-": change the music volume by delta, as SetMusicVolume.
void ChangeMusicVolume(int delta);
void SoundShutDown();
