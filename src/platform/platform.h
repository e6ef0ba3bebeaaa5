// The seam between the game and the machine: window, keyboard, clock, lasting saves, the program's
// end, bitmaps and mixer.
// Three backends implement it: sdl (the real window and sound), web (the browser) and headless
// (tests, tools).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// Window. Pixels are 0x00RRGGBB, kScreenWidth * kScreenHeight of them, row by row.
void PlatformOpenWindow(const char* title);
void PlatformPresent(const uint32_t* pixels);
void PlatformCloseWindow();

// Keyboard. Keys are the game's key texts: one character, or "\xff" followed by a scan code
// letter for the extended keys (arrows, Home, PgUp, End, PgDn, F12).
// Pumps pending events and waits up to timeoutMs for a key to be queued. Returns whether one is.
// A negative timeout waits as long as it takes: until a key is queued or the quit request comes.
bool PlatformWaitForKey(int timeoutMs);
// Takes the oldest queued key; false when none is queued.
bool PlatformTakeKey(std::string& key);
// True once the player closed the window (or a headless script ran out): the game must end.
bool PlatformQuitRequested();

// Pauses for ms milliseconds, still handling window events. Keys pressed meanwhile stay queued
// and do not shorten the pause; only the quit request ends it early.
void PlatformPause(int ms);

// Saves. Called once a save has written both of its files in the working folder: makes them last
// and answers whether they do. On false the save has failed, and the folder holds again the save
// that lasts (or none), so loading never finds a game that a later run could not.
bool PlatformKeepSavedGame();

// Ends the program at once with the status: the desktop process exits; a browser page says that
// the game has ended.
[[noreturn]] void PlatformExit(int status);

// Reads a BMP file into 0x00RRGGBB pixels. False (and nothing changed) when missing or malformed.
bool PlatformLoadBitmap(const char* path, std::vector<uint32_t>& pixels, int& width, int& height);

// Mixer. Handles are positive; 0 means "none". Every call with handle 0 does nothing.
bool PlatformSoundInit();
void PlatformSoundClose();
int PlatformSampleLoad(const char* path);
int PlatformSamplePlay(int sample);  // returns the channel it plays on, 0 when it could not
bool PlatformChannelPlaying(int channel);
void PlatformChannelStop(int channel);
void PlatformSampleFree(int sample);
int PlatformSongLoad(const char* path);
bool PlatformSongPlay(int song);  // plays it looping until stopped
void PlatformSongStop(int song);
void PlatformSongFree(int song);
void PlatformSongVolume(int song, int volume);  // 0..256
