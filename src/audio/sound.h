// Sound effects and music: the effect table, the current song and its volume.
#pragma once

#include <string>

extern int soundAvailable;
extern int soundOn;
extern int musicSong;
extern int musicPlaying;
extern int musicVolume;  // 0..256

constexpr int kEffectCount = 24;

void SoundInit();
// Effect n (1..24) of the effect table; each is loaded once and never overlaps itself.
void PlaySoundEffect(int n);
// name empty: the song of the current depth.
void PlayMusic(const std::string& name);
void StopMusic();
// Title, death and victory: plays a song (and an effect, if any) until a key is pressed.
void PlayJingleUntilKey(const std::string& file, int effect);
void StopAllSamples();
// Keys "+" and "-": change musicVolume by delta within 0..256 and apply it to the current song.
void ChangeMusicVolume(int delta);
void SoundShutDown();
