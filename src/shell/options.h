// The command line: --help, --version, --seed N, --replay FILE [--headless [--check]].
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Options {
  bool help = false;
  bool version = false;
  bool hasSeed = false;
  uint64_t seed = 0;
  std::string replayFile;
  bool headless = false;
  bool check = false;
};

// The arguments after the program's name. False with a one-line reason for a wrong command line.
bool ParseOptions(const std::vector<std::string>& arguments, Options& options, std::string& error);

// What --help prints.
extern const char* const kUsage;
