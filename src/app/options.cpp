// Reading the command line into options, refusing anything it does not know.
#include "app/options.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

// Turns the words after the program's name into an Options record, or refuses the command line
// with one line in error. ParseOptions reads the words in order, taking the next word as the value
// of the four options that need one, and stops at the first unknown word or bad seed. It then runs
// a chain of checks on which options go together, where the first rule broken names the error.
// ResolveFilesFrom runs after a successful parse and makes relative file names start from the
// folder the player typed the command in. kUsage is the text that --help prints.
const char* const kUsage =
    "Usage: murkhollow [--seed N | --today]\n"
    "       murkhollow --hall-of-fame\n"
    "       murkhollow --replay FILE [--headless [--check]]\n"
    "       murkhollow --export-save FILE | --import-save FILE\n"
    "Murkhollow: The Search for the Crown of Ostrevin, a turn-based dungeon game.\n"
    "\n"
    "  --seed N         play the dungeon of seed N (a whole number from 0 to\n"
    "                   18446744073709551615) instead of one taken from the clock\n"
    "  --today          play today's dungeon: the same seed for every player on the same\n"
    "                   UTC day; prints the date and the seed first\n"
    "  --hall-of-fame   print the table of past games (the best 100 and the last 20),\n"
    "                   each with its kept recording, and exit\n"
    "  --replay FILE    play a recorded game back in the window: \"+\" and \"-\" change the\n"
    "                   speed, space pauses, \".\" steps one key, Esc ends the replay\n"
    "  --headless       with --replay: no window and no sound, as fast as it goes; prints\n"
    "                   the final depth, hit points, experience and how the game ended\n"
    "  --check          with --replay --headless: exit with status 1 when the replay does\n"
    "                   not go exactly as the recorded game went\n"
    "  --export-save FILE\n"
    "                   copy the saved game into FILE, one file that carries it to another\n"
    "                   machine or to the browser version; opens no window\n"
    "  --import-save FILE\n"
    "                   make the saved game in FILE (made by --export-save) the game's\n"
    "                   saved game, asking first before it replaces one; opens no window\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "A relative FILE is looked for in the folder the command was typed in. Every game is\n"
    "recorded in last-game.mrkrec in the game's folder (the one before in\n"
    "previous-game.mrkrec); attach it to a bug report. A game that ends by death, victory\n"
    "or quitting with a hero in the dungeon joins hall-of-fame.txt there, its recording\n"
    "kept in hall-of-fame/; watch one again with --replay.\n";

namespace {

// Only decimal digits pass the first test, so text that strtoull would also take, such as " 7",
// "+7" or "-1", is refused. errno is cleared first because strtoull sets it only on failure. For
// example, "18446744073709551616" sets ERANGE and is refused.
bool ParseSeed(const std::string& text, uint64_t& seed) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (errno == ERANGE || *end != '\0') return false;
  seed = value;
  return true;
}

}  // namespace

// The result is error.empty(), so error must come in empty. Options is reset on each call, and
// after a false return it may still hold the values read before the failure. A repeated option
// keeps its last value, so "--seed 1 --seed 2" gives the seed 2.
bool ParseOptions(const std::vector<std::string>& arguments, Options& options, std::string& error) {
  options = Options{};
  // These flags record that the option was given, even when its value is "". The checks below then
  // report "needs a file" for an empty value.
  bool replay = false;
  bool exportSave = false;
  bool importSave = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    const bool takesValue = option == "--seed" || option == "--replay" ||
                            option == "--export-save" || option == "--import-save";
    // This test runs before any branch reads arguments[++i], so that read never goes past the end.
    // The next word is taken as the value whatever it is, so "--replay --headless" names a file
    // called "--headless".
    if (takesValue && i + 1 == arguments.size()) {
      error = option + " needs a value";
      return false;
    }
    if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else if (option == "--seed") {
      if (!ParseSeed(arguments[++i], options.seed)) {
        error = "--seed needs a whole number from 0 to 18446744073709551615, not \"" +
                arguments[i] + "\"";
        return false;
      }
      options.hasSeed = true;
    } else if (option == "--today") {
      options.today = true;
    } else if (option == "--hall-of-fame") {
      options.hallOfFame = true;
    } else if (option == "--replay") {
      options.replayFile = arguments[++i];
      replay = true;
    } else if (option == "--export-save") {
      options.exportSaveFile = arguments[++i];
      exportSave = true;
    } else if (option == "--import-save") {
      options.importSaveFile = arguments[++i];
      importSave = true;
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--check") {
      options.check = true;
    } else {
      error = "unknown option \"" + option + "\"";
      return false;
    }
  }
  // --headless and --check count as starting a game even without --replay. Because the chain
  // checks in order, "--hall-of-fame --headless" reports the hall-of-fame line rather than the
  // headless one.
  const bool startsAGame =
      options.hasSeed || options.today || replay || options.headless || options.check;
  if (options.hallOfFame && (startsAGame || exportSave || importSave)) {
    error = "--hall-of-fame goes alone: it only prints the table of past games";
  } else if (options.today && options.hasSeed) {
    error = "--today and --seed go one at a time: today's dungeon has its own seed";
  } else if (options.today && replay) {
    error = "--today does not go with --replay: a recording has its own seed";
  } else if (exportSave && importSave) {
    error = "--export-save and --import-save go one at a time";
  } else if ((exportSave || importSave) && startsAGame) {
    error = std::string(exportSave ? "--export-save" : "--import-save") +
            " goes alone: it only moves the saved game and starts no game";
  } else if (exportSave && options.exportSaveFile.empty()) {
    error = "--export-save needs a file";
  } else if (importSave && options.importSaveFile.empty()) {
    error = "--import-save needs a file";
  } else if (options.headless && !replay) {
    error = "--headless only goes with --replay";
  } else if (options.check && !options.headless) {
    error = "--check only goes with --replay and --headless";
  } else if (options.hasSeed && replay) {
    error = "--seed does not go with --replay: a recording has its own seed";
  } else if (replay && options.replayFile.empty()) {
    error = "--replay needs a file";
  }
  return error.empty();
}

// An empty or relative startFolder returns at once and leaves the names relative to the working
// folder. With startFolder "/home/p", the name "runs/a.mrkrec" becomes "/home/p/runs/a.mrkrec".
// Absolute and empty names stay as they are.
void ResolveFilesFrom(const std::string& startFolder, Options& options) {
  const std::filesystem::path folder(startFolder);
  if (!folder.is_absolute()) return;
  for (std::string* file :
       {&options.replayFile, &options.exportSaveFile, &options.importSaveFile}) {
    if (!file->empty() && std::filesystem::path(*file).is_relative()) {
      *file = (folder / *file).string();
    }
  }
}
