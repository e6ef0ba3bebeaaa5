// The SDL mixer: WAV samples on numbered channels, songs (rendered loops, or MIDI through
// FluidSynth), and the audio device opened only while something sounds.
#include "platform/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/platform.h"

namespace {

constexpr int kMixRate = 44100;
// Frames the mixer fills at a time: about 93 ms. Each fill wakes the process, so fewer, larger
// fills keep a playing song cheap (half the processor time of 2,048-frame fills), at a delay
// before an effect sounds that a turn-based game does not feel.
constexpr int kDeviceFrames = 4096;
constexpr int kChannels = 32;
constexpr int kGameVolumeMax = 256;

// General MIDI soundfonts where Debian and other systems put them; the small one first.
constexpr std::array<const char*, 7> kSoundFonts = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/soundfonts/default.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/soundfonts/TimGM6mb.sf2",
};

bool mixerOpen = false;
// The audio device is closed while nothing sounds: open, its thread wakes 43 times a second to
// mix silence. It closes after a quiet second, so a fight's effects do not open it each time.
bool deviceOpen = false;
constexpr Uint32 kQuietBeforeClosingMs = 1000;
Uint32 quietEventType = 0;
std::atomic<bool> quietCheckPending = false;

// Handles are 1 + the index into these tables; a freed slot becomes null and is never reused,
// so a stale handle the game still holds finds nothing.
std::vector<Mix_Chunk*> samples;
std::vector<Mix_Music*> songs;
std::vector<int> songVolumes;  // 0..256, applied when the song plays
int playingSong = 0;

// A channel handle carries the channel and the number of the play on it, so a handle from an
// earlier play does not report a later sound on the same channel as its own.
std::array<int, kChannels> channelPlays{};

int ChannelOf(int handle) { return (handle - 1) % kChannels; }
int PlayOf(int handle) { return (handle - 1) / kChannels; }

bool CurrentChannel(int handle) {
  return mixerOpen && handle > 0 && channelPlays[ChannelOf(handle)] == PlayOf(handle);
}

Mix_Chunk* Sample(int handle) {
  if (handle < 1 || handle > static_cast<int>(samples.size())) return nullptr;
  return samples[handle - 1];
}

Mix_Music* Song(int handle) {
  if (handle < 1 || handle > static_cast<int>(songs.size())) return nullptr;
  return songs[handle - 1];
}

Uint32 PushQuietEvent(Uint32, void*) {
  quietCheckPending = false;
  SDL_Event event{};
  event.type = quietEventType;
  SDL_PushEvent(&event);
  return 0;
}

// Called on the audio thread when an effect ends, and wherever a sound is stopped: a second
// later the main thread looks whether everything is quiet (see CloseAudioDeviceWhenQuiet).
void ExpectQuiet(int = 0) {
  if (quietEventType != 0 && !quietCheckPending.exchange(true)) {
    if (SDL_AddTimer(kQuietBeforeClosingMs, PushQuietEvent, nullptr) == 0) {
      quietCheckPending = false;
    }
  }
}

bool OpenDevice() {
  if (deviceOpen) return true;
  if (Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, 2, kDeviceFrames) != 0) return false;
  Mix_AllocateChannels(kChannels);
  Mix_ChannelFinished(ExpectQuiet);
  deviceOpen = true;
  return true;
}

void CloseDevice() {
  if (!deviceOpen) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  deviceOpen = false;
}

// The build renders each MIDI song into an Ogg Vorbis loop beside it. Decoding that costs a
// fraction of synthesizing the song, and the soundfont is then never read; a song without one
// (or a file that will not load) is synthesized as before.
Mix_Music* LoadRenderedSong(const char* path) {
  std::filesystem::path rendered(path);
  if (rendered.extension() != ".mid") return nullptr;
  rendered.replace_extension(".ogg");
  std::error_code error;
  if (!std::filesystem::is_regular_file(rendered, error)) return nullptr;
  return Mix_LoadMUS(rendered.c_str());
}

void UseFirstSoundFont() {
  for (const char* path : kSoundFonts) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
      Mix_SetSoundFonts(path);
      return;
    }
  }
}

}  // namespace

bool PlatformSoundInit() {
  if (mixerOpen) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return false;
  UseFirstSoundFont();
  Mix_Init(MIX_INIT_MID);
  // Opened once to learn that sound works, then left to close when the quiet is noticed.
  if (!OpenDevice()) {
    Mix_Quit();
    return false;
  }
  if (quietEventType == 0) quietEventType = SDL_RegisterEvents(1);
  if (quietEventType == static_cast<Uint32>(-1)) quietEventType = 0;
  channelPlays.fill(0);
  mixerOpen = true;
  ExpectQuiet();
  return true;
}

bool IsQuietCheck(const SDL_Event& event) {
  return quietEventType != 0 && event.type == quietEventType;
}

void CloseAudioDeviceWhenQuiet() {
  if (!mixerOpen || !deviceOpen) return;
  if (Mix_Playing(-1) != 0 || Mix_PlayingMusic() != 0) return;
  CloseDevice();
}

void PlatformSoundClose() {
  if (!mixerOpen) return;
  Mix_HaltMusic();
  if (deviceOpen) Mix_HaltChannel(-1);
  for (Mix_Music* song : songs) {
    if (song != nullptr) Mix_FreeMusic(song);
  }
  for (Mix_Chunk* sample : samples) {
    if (sample != nullptr) Mix_FreeChunk(sample);
  }
  songs.clear();
  songVolumes.clear();
  samples.clear();
  playingSong = 0;
  mixerOpen = false;
  CloseDevice();
  // The audio subsystem stays up, like the video one (see PlatformCloseWindow): shutting it down
  // would unload the sound server's library before the leak check.
  Mix_Quit();
}

int PlatformSampleLoad(const char* path) {
  // Loading converts the sound to the device's format, which only an open device tells.
  if (!mixerOpen || !OpenDevice()) return 0;
  ExpectQuiet();
  Mix_Chunk* sample = Mix_LoadWAV(path);
  if (sample == nullptr) return 0;
  samples.push_back(sample);
  return static_cast<int>(samples.size());
}

int PlatformSamplePlay(int sample) {
  Mix_Chunk* chunk = Sample(sample);
  if (!mixerOpen || chunk == nullptr || !OpenDevice()) return 0;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0 || channel >= kChannels) return 0;
  // Wrapping after two billion plays is harmless: only the latest play's handle matters.
  const int play = channelPlays[channel] = (channelPlays[channel] + 1) % (INT32_MAX / kChannels);
  return play * kChannels + channel + 1;
}

bool PlatformChannelPlaying(int channel) {
  return CurrentChannel(channel) && deviceOpen && Mix_Playing(ChannelOf(channel)) != 0;
}

void PlatformChannelStop(int channel) {
  if (CurrentChannel(channel) && deviceOpen) Mix_HaltChannel(ChannelOf(channel));
}

void PlatformSampleFree(int sample) {
  Mix_Chunk* chunk = Sample(sample);
  if (chunk == nullptr) return;
  // The mixer stops every channel still playing the sample before freeing it.
  Mix_FreeChunk(chunk);
  samples[sample - 1] = nullptr;
}

int PlatformSongLoad(const char* path) {
  if (!mixerOpen || !OpenDevice()) return 0;
  ExpectQuiet();
  Mix_Music* song = LoadRenderedSong(path);
  if (song == nullptr) song = Mix_LoadMUS(path);
  if (song == nullptr) return 0;
  songs.push_back(song);
  songVolumes.push_back(kGameVolumeMax);
  return static_cast<int>(songs.size());
}

bool PlatformSongPlay(int song) {
  Mix_Music* music = Song(song);
  if (!mixerOpen || music == nullptr || !OpenDevice()) return false;
  // The mixer plays one song at a time; starting one ends the one before.
  Mix_VolumeMusic(songVolumes[song - 1] * MIX_MAX_VOLUME / kGameVolumeMax);
  if (Mix_PlayMusic(music, -1) != 0) return false;
  playingSong = song;
  return true;
}

void PlatformSongStop(int song) {
  if (!mixerOpen || Song(song) == nullptr || song != playingSong) return;
  Mix_HaltMusic();
  playingSong = 0;
  ExpectQuiet();
}

void PlatformSongFree(int song) {
  Mix_Music* music = Song(song);
  if (music == nullptr) return;
  if (song == playingSong) playingSong = 0;
  Mix_FreeMusic(music);
  songs[song - 1] = nullptr;
}

void PlatformSongVolume(int song, int volume) {
  if (Song(song) == nullptr) return;
  songVolumes[song - 1] = std::clamp(volume, 0, kGameVolumeMax);
  if (song == playingSong) Mix_VolumeMusic(songVolumes[song - 1] * MIX_MAX_VOLUME / kGameVolumeMax);
}
