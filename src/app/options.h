// The command line: --help, --version, --seed N, --today, --hall-of-fame,
// --replay FILE [--headless [--check]], --export-save FILE, --import-save FILE.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Options {
  bool help = false;
  bool version = false;
  bool hasSeed = false;
  uint64_t seed = 0;
  bool today = false;
  bool hallOfFame = false;
  std::string replayFile;
  bool headless = false;
  bool check = false;
  std::string exportSaveFile;
  std::string importSaveFile;
};

// The arguments after the program's name. False with a one-line reason for a wrong command line.
bool ParseOptions(const std::vector<std::string>& arguments, Options& options, std::string& error);

// The launchers run the program in the game's folder, so they name here the folder the player
// started them in, where a file the player named is meant to be.
constexpr const char* kStartFolderVariable = "MURKHOLLOW_START_FOLDER";

// Makes the options' relative file names relative to startFolder, when that is an absolute path
// (anything else leaves them relative to the working folder).
void ResolveFilesFrom(const std::string& startFolder, Options& options);

// What --help prints.
extern const char* const kUsage;
