// Playing a recorded game back: headless as fast as it goes, or in the window at a readable pace.
#pragma once

#include <string>

#include "shell/recording_format.h"

// Reads a recording file; false with a one-line reason when it cannot be played.
bool ReadRecording(const std::string& path, Recording& recording, std::string& error);

// Puts the recording in place of the keyboard, from its first event. In the window the player
// paces it: "+" and "-" change the speed, space pauses, "." steps one key, Esc ends it.
void StartReplay(const Recording& recording, bool window);

struct ReplayResult {
  long keys = 0;
  // "death", "victory", "quit" or "out of keys".
  std::string ending;
  // Empty while the replay matches the recording; otherwise where it first parted from it.
  std::string divergence;
};

// At the program's end: takes the recording away from the keyboard and tells how the game ended
// and whether it went as recorded.
ReplayResult FinishReplay();

// The whole program for --replay: plays the file in a folder of its own (the saved game of the
// recording's start in it), so nothing in the game's folder is written. Headless, prints the
// end and, with check, ends with status 1 when the replay parted from the recording. A file that
// cannot be played ends it with status 2 and one line on standard error.
[[noreturn]] void RunReplay(const std::string& file, bool window, bool check);
