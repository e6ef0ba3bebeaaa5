// The soak program: plays many keys of whole games per seed and reports failures and speed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak_player.h"

namespace {

// Only prints the help text; every caller returns 2 itself.
void Usage() {
  std::fprintf(stderr,
               "usage: murkhollow_soak [--seed N | --seeds A-B | --seeds A,B,...] [--keys N]\n"
               "                       [--data FOLDER] [--hang-seconds S] [--quiet] [--trace]\n"
               "                       [--record FOLDER] [--scenario NAME]\n"
               "  --keys N        keys to play for each seed (default 20000)\n"
               "  --data FOLDER   the folder holding gfx/ and sounds/ (default: the build folder)\n"
               "  --trace         print every key given, with the depth\n"
               "  --record FOLDER keep every game's recording there (a failed game's is always\n"
               "                  kept, beside the soak)\n"
               "  --scenario NAME one game per seed with one aim: death, victory,\n"
               "                  saves-and-loads or all-depths (for scripts/record-replays)\n"
               "Prints one line per seed and the keys per second; exits 1 on a broken rule,\n"
               "3 on a hang, and with the sanitizer's or signal's status on a crash.\n");
}

// The number is accepted only if strtoull consumed all of the text, so "12x" fails. Empty text is
// rejected first, because it would otherwise end at the terminator and yield 0.
bool ParseNumber(const std::string& text, unsigned long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtoull(text.c_str(), &end, 10);
  return *end == '\0';
}

// "7", "1-8" or "3,9,12".
bool ParseSeeds(const std::string& text, std::vector<uint64_t>& seeds) {
  // Clearing the list means a later --seed or --seeds replaces earlier ones instead of adding to
  // them.
  seeds.clear();
  // Any dash makes the text a range: "1-8" gives eight seeds, and "8-1" is rejected.
  const size_t dash = text.find('-');
  if (dash != std::string::npos) {
    unsigned long long first = 0;
    unsigned long long last = 0;
    if (!ParseNumber(text.substr(0, dash), first) || !ParseNumber(text.substr(dash + 1), last) ||
        last < first) {
      return false;
    }
    for (unsigned long long seed = first; seed <= last; ++seed) seeds.push_back(seed);
    return true;
  }
  // Each comma-separated item must parse, so "3,9,12" gives three seeds, while "3,,9" or a
  // trailing comma fails.
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    unsigned long long seed = 0;
    if (!ParseNumber(text.substr(start, comma - start), seed)) return false;
    seeds.push_back(seed);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  SoakOptions options;
  // Seed 1 is used when no seeds are given; the other defaults come from SoakOptions itself.
  options.seeds = {1};
  options.dataFolder = MURKHOLLOW_BUILD_FOLDER;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // An option that takes a value only matches when another argument follows it; otherwise it
    // falls to the usage branch.
    const bool hasValue = i + 1 < argc;
    unsigned long long number = 0;
    if ((option == "--seed" || option == "--seeds") && hasValue) {
      // The comma operator prints the usage text and then returns 2.
      if (!ParseSeeds(argv[++i], options.seeds)) return Usage(), 2;
    } else if (option == "--keys" && hasValue && ParseNumber(argv[i + 1], number)) {
      options.keysPerSeed = static_cast<long>(number);
      ++i;
    } else if (option == "--data" && hasValue) {
      options.dataFolder = argv[++i];
    } else if (option == "--hang-seconds" && hasValue && ParseNumber(argv[i + 1], number)) {
      options.hangSeconds = static_cast<int>(number);
      ++i;
    } else if (option == "--record" && hasValue) {
      options.recordFolder = argv[++i];
    } else if (option == "--scenario" && hasValue) {
      if (!ScenarioNamed(argv[++i], options.scenario)) return Usage(), 2;
    } else if (option == "--trace") {
      options.trace = true;
    } else if (option == "--quiet") {
      options.perSeedLines = false;
    } else {
      Usage();
      return 2;
    }
  }

  const SoakSummary summary = RunSoak(options);
  int depths = 0;
  // depthsSeen keeps one bit per depth, bit d for depth d, and only bits 1 to 25 are counted: a
  // value of 6 counts depths 1 and 2.
  for (int depth = 1; depth <= 25; ++depth) depths += (summary.depthsSeen >> depth) & 1;
  // The rate is printed as 0 when no time was measured, which avoids dividing by zero.
  std::printf(
      "%ld keys in %.2f s: %.0f keys per second; %d games (%d deaths, %d victories, "
      "%d quits); %d of 25 depths visited\n",
      summary.keys, summary.seconds, summary.seconds > 0 ? summary.keys / summary.seconds : 0.0,
      summary.games, summary.deaths, summary.victories, summary.quits, depths);
  // The failure text is printed after the summary line, so the speed figures appear even for a
  // failed run.
  if (summary.failed) {
    std::fprintf(stderr, "%s", summary.failure.c_str());
    return 1;
  }
  return 0;
}
