// Playing a recorded game back: a stand-in keyboard that answers the game from a recording,
// headless as fast as it goes or in the window at a readable pace, and where it parts from it.
#pragma once

#include <string>

#include "recording_format/recording_format.h"

// Puts the recording in place of the keyboard, from its first event. In the window the viewer
// paces the keys: "+" and "-" change the speed, space pauses, "." steps one key, Esc ends the
// replay.
void StartReplay(const Recording& recording, bool window);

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

// Tells the viewer the pace, as the replay in the window starts.
void ShowReplayPace();

const ReplayViewer& CurrentReplayViewer();

// Takes the recording away from the keyboard and tells how the game ended and whether it went as
// recorded.
ReplayResult StopReplay();
