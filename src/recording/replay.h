// Playing a recorded game back: headless as fast as it goes, or in the window at a readable pace.
#pragma once

#include <string>

#include "recording/recording_format.h"

// Reads a recording file; false with a one-line reason when it cannot be played.
bool ReadRecording(const std::string& path, Recording& recording, std::string& error);

// The program's first steps as the recording's start had them, the recording in place of the
// keyboard, in a folder of the replay's own that holds the save files the recording found (so a
// recorded "W" never writes the game's folder); RunFromTitle goes on from there. False with a
// one-line reason when that folder cannot be made. In the window the viewer paces the keys: "+"
// and "-" change the speed, space pauses, "." steps one key, Esc ends the replay.
bool StartReplayedProgram(const Recording& recording, bool window, std::string& error);

struct ReplayResult {
  long keys = 0;
  // "death", "victory", "quit" or "out of keys".
  std::string ending;
  // Empty while the replay matches the recording; otherwise where it first parted from it.
  std::string divergence;
};

// How the replay in the window ended, as its viewer is told.
struct ReplayEnd {
  ReplayResult result;
  int depth = 0;
  int hitPoints = 0;
  int experience = 0;
};

// How a replay speaks to its viewer. The desktop prints to standard output and error; the browser
// build installs one that shows the same on the page (its window has no terminal).
struct ReplayViewer {
  // The pace, each time the viewer changes it, and once as the replay starts.
  void (*pace)(int keysPerSecond, bool paused);
  // The keys ran out before the game ended: the last picture stays until the viewer presses a key.
  void (*keysRanOut)();
  // The replay in the window is over, just before the program ends.
  void (*ended)(const ReplayEnd& end);
  // The file cannot be played; reason reads on from the file's name ("is not a ... recording").
  void (*refused)(const std::string& file, const std::string& reason);
};

void SetReplayViewer(const ReplayViewer& viewer);

// At the program's end: takes the recording away from the keyboard, leaves and deletes the
// replay's folder, and tells how the game ended and whether it went as recorded.
ReplayResult FinishReplay();

// The whole program for --replay. Headless, prints how the game ended and, with check, ends with
// status 1 when the replay parted from the recording. A file that cannot be played ends it with
// status 2 and one line on standard error.
[[noreturn]] void RunReplay(const std::string& file, bool window, bool check);
