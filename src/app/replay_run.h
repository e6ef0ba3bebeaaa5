// The --replay program: a recording file played headless or in the window, in a folder of its own.
#pragma once

#include <string>

#include "recording/replay.h"
#include "recording_format/recording_format.h"

// Reads a recording file; false with a one-line reason when it cannot be played.
bool ReadRecording(const std::string& path, Recording& recording, std::string& error);

// The program's first steps as the recording's start had them, the recording in place of the
// keyboard, in a folder of the replay's own that holds the save files the recording found (so a
// recorded "W" never writes the game's folder); RunFromTitle goes on from there. False with a
// one-line reason when that folder cannot be made.
bool StartReplayedProgram(const Recording& recording, bool window, std::string& error);

// At the program's end: takes the recording away from the keyboard, leaves and deletes the
// replay's folder, and tells how the game ended and whether it went as recorded.
ReplayResult FinishReplay();

// The whole program for --replay. Headless, prints how the game ended and, with check, ends with
// status 1 when the replay parted from the recording. A file that cannot be played ends it with
// status 2 and one line on standard error.
[[noreturn]] void RunReplay(const std::string& file, bool window, bool check);
