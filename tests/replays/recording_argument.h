// The recording a recording tool is given first on its command line, read or refused in words.
#pragma once

#include <cstdio>
#include <string>

#include "app/replay_run.h"
#include "recording_format/recording_format.h"

// Reads argv[1] into recording when the command line holds `names` names after the tool's own;
// otherwise says on standard error what was wrong (the usage, or why the file is no recording
// this program reads) and gives false.
inline bool ReadRecordingArgument(int argc, char** argv, int names, const char* usage,
                                  Recording& recording) {
  if (argc != names + 1) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return false;
  }
  std::string error;
  if (!ReadRecording(argv[1], recording, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return false;
  }
  return true;
}
