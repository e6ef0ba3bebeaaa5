// Controls of the headless backend: scripted keys, the last presented page, recorded sound calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline const std::string kHeadlessPause;

// Queues keys as the player would press them; each element is one key text ("a", "\xffH").
// The element kHeadlessPause stands for the player waiting: the keys after it are not there
// yet for a flush of the keyboard buffer, only for the game's next wait for input.
void HeadlessPushKeys(const std::vector<std::string>& keys);
// Queues each character of text as its own key.
void HeadlessType(const std::string& text);
void HeadlessClearKeys();
int HeadlessKeysLeft();
// When set (the default), an empty key queue during a wait asks the game to end, so a scenario
// whose keys run out finishes instead of waiting forever.
void HeadlessSetQuitWhenKeysRunOut(bool quit);
void HeadlessResetQuit();

// The most recently presented page (empty before the first present) and how often it was shown.
const std::vector<uint32_t>& HeadlessPresentedPage();
int HeadlessPresentCount();

// Every mixer call, one line each ("sample load sounds/coin.wav", "song play 3", ...).
std::vector<std::string>& HeadlessSoundLog();
// Whether PlatformSoundInit succeeds; true by default.
void HeadlessSetSoundWorks(bool works);
// Ends every sound still "playing", as if enough time had passed.
void HeadlessFinishSounds();
// A fresh mixer: empty log, nothing playing, handles counted from 1 again, sound working.
void HeadlessResetSound();

// What PlatformKeepSavedGame answers (true unless a test says otherwise), and how often it was
// asked.
void HeadlessSetSavesLast(bool last);
int HeadlessKeepSavedGameCalls();

// The milliseconds of every pause so far, added up: the headless backend never sleeps, but a
// pause still lasts its whole time on this clock, whatever keys are queued.
int64_t HeadlessPausedMs();

// A program that plays the game by itself (the soak player) hears of every wait for a key and
// every pause before the backend answers it, so it can queue the key a player would press there.
using HeadlessWaitHook = void (*)(int timeoutMs);
using HeadlessPauseHook = void (*)(int ms);
void HeadlessSetInputHooks(HeadlessWaitHook onWait, HeadlessPauseHook onPause);
