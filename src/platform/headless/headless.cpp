// The headless backend: scripted keys, in-memory presentation, recorded sound, no sleeping.
#include "platform/headless/headless.h"

#include <SDL.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <set>

#include "platform/bitmap.h"
#include "platform/platform.h"

namespace {

// Scripted keys, oldest first. Elements equal to kHeadlessPause are markers, never handed out as
// keys.
std::deque<std::string> keys;
bool quitWhenKeysRunOut = true;
// Once set, quitRequested stays set until HeadlessResetQuit, even if keys are queued later.
bool quitRequested = false;
std::vector<uint32_t> presented;
int presentCount = 0;
std::vector<std::string> soundLog;
// Only PlatformSoundInit consults soundWorks. Every other mixer call behaves the same either way.
bool soundWorks = true;
// Samples, channels and songs all draw from this one counter, so no two handles ever match. For
// example, a load returns 1 and a play of it returns 2.
int nextHandle = 1;
// Channels stay "playing" until stopped, finished by HeadlessFinishSounds or reset. Nothing ends
// them by time.
std::set<int> playingChannels;
HeadlessWaitHook waitHook = nullptr;
HeadlessPauseHook pauseHook = nullptr;
int64_t pausedMs = 0;
bool savesLast = true;
int keepSavedGameCalls = 0;

void Log(const std::string& line) { soundLog.push_back(line); }

}  // namespace

void HeadlessPushKeys(const std::vector<std::string>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
}

void HeadlessType(const std::string& text) {
  for (char c : text) keys.emplace_back(1, c);
}

void HeadlessClearKeys() { keys.clear(); }
int HeadlessKeysLeft() { return static_cast<int>(keys.size()); }
void HeadlessSetQuitWhenKeysRunOut(bool quit) { quitWhenKeysRunOut = quit; }
void HeadlessResetQuit() { quitRequested = false; }
const std::vector<uint32_t>& HeadlessPresentedPage() { return presented; }
int HeadlessPresentCount() { return presentCount; }
std::vector<std::string>& HeadlessSoundLog() { return soundLog; }
void HeadlessSetSoundWorks(bool works) { soundWorks = works; }
void HeadlessFinishSounds() { playingChannels.clear(); }
void HeadlessSetSavesLast(bool last) { savesLast = last; }
int HeadlessKeepSavedGameCalls() { return keepSavedGameCalls; }

void HeadlessResetSound() {
  soundLog.clear();
  playingChannels.clear();
  nextHandle = 1;
  soundWorks = true;
}

void PlatformOpenWindow(const char*) {}

void PlatformPresent(const uint32_t* pixels) {
  // Copies a full 640 by 480 page, so the caller must pass at least that many pixels.
  presented.assign(pixels, pixels + kScreenWidth * kScreenHeight);
  ++presentCount;
}

void PlatformCloseWindow() {}

void HeadlessSetInputHooks(HeadlessWaitHook onWait, HeadlessPauseHook onPause) {
  waitHook = onWait;
  pauseHook = onPause;
}

bool PlatformWaitForKey(int timeoutMs) {
  // The hook runs first so that it can queue the key before the queue is checked.
  if (waitHook != nullptr) waitHook(timeoutMs);
  // The player types what follows a pause only once the game waits for input again.
  if (!keys.empty() && keys.front() == kHeadlessPause) keys.pop_front();
  // Running out of keys only requests the quit; the wait itself still returns false.
  if (keys.empty() && quitWhenKeysRunOut) quitRequested = true;
  return !keys.empty() && keys.front() != kHeadlessPause;
}

bool PlatformTakeKey(std::string& key) {
  // Stopping at a marker keeps a flush of the keyboard buffer from taking the keys queued after a
  // pause.
  if (keys.empty() || keys.front() == kHeadlessPause) return false;
  key = keys.front();
  keys.pop_front();
  return true;
}

bool PlatformQuitRequested() { return quitRequested; }

void PlatformPause(int ms) {
  if (pauseHook != nullptr) pauseHook(ms);
  // The hook hears every pause, but only positive lengths are added to the clock.
  if (ms > 0) pausedMs += ms;
}

int64_t HeadlessPausedMs() { return pausedMs; }

bool PlatformKeepSavedGame() {
  ++keepSavedGameCalls;
  return savesLast;
}

void PlatformExit(int status) { std::exit(status); }

bool PlatformLoadBitmap(const char* path, std::vector<uint32_t>& pixels, int& width, int& height) {
  return LoadBitmapFile(path, pixels, width, height);
}

bool PlatformSoundInit() {
  Log(soundWorks ? "init ok" : "init failed");
  return soundWorks;
}

void PlatformSoundClose() { Log("close"); }

int PlatformSampleLoad(const char* path) {
  // A missing file gets handle 0 and leaves no log line. Existence is the only check.
  if (!std::filesystem::exists(path)) return 0;
  const int handle = nextHandle++;
  Log("sample load " + std::string(path) + " -> " + std::to_string(handle));
  return handle;
}

int PlatformSamplePlay(int sample) {
  // Handle 0 plays nothing and is not logged. Any other number gets a fresh channel, loaded or
  // not.
  if (sample == 0) return 0;
  const int channel = nextHandle++;
  playingChannels.insert(channel);
  Log("sample play " + std::to_string(sample) + " -> " + std::to_string(channel));
  return channel;
}

bool PlatformChannelPlaying(int channel) { return playingChannels.count(channel) > 0; }

void PlatformChannelStop(int channel) {
  // A stop is logged even for a channel that was not playing.
  playingChannels.erase(channel);
  Log("channel stop " + std::to_string(channel));
}

void PlatformSampleFree(int sample) { Log("sample free " + std::to_string(sample)); }

int PlatformSongLoad(const char* path) {
  if (!std::filesystem::exists(path)) return 0;
  const int handle = nextHandle++;
  Log("song load " + std::string(path) + " -> " + std::to_string(handle));
  return handle;
}

bool PlatformSongPlay(int song) {
  // Song 0 logs nothing and fails. Any other number is reported as playing.
  if (song == 0) return false;
  Log("song play " + std::to_string(song));
  return true;
}

void PlatformSongStop(int song) { Log("song stop " + std::to_string(song)); }
void PlatformSongFree(int song) { Log("song free " + std::to_string(song)); }

void PlatformSongVolume(int song, int volume) {
  Log("song volume " + std::to_string(song) + " " + std::to_string(volume));
}
