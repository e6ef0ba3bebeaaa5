// The soak player: plays whole games from seeds through the real start-up and command loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "soak_plans.h"

struct SoakOptions {
  std::vector<uint64_t> seeds;
  long keysPerSeed = 20000;
  // The folder that holds the generated gfx/ and sounds/ (the build folder).
  std::string dataFolder;
  // A game that asks for no key for this long is hung.
  int hangSeconds = 60;
  // One line per seed instead of only the total.
  bool perSeedLines = true;
  // Every key as it is given, with the depth and whether a command was finished: for replays.
  bool trace = false;
  // A folder that keeps every game's recording (seed-S-game-G.mrkrec); without it only a failed
  // game's recording is kept, beside the soak.
  std::string recordFolder;
  // Plays one game per seed with this aim instead of games of every kind.
  Scenario scenario = Scenario::kNone;
};

struct SoakSummary {
  long keys = 0;
  int games = 0;
  int deaths = 0;
  int victories = 0;
  int quits = 0;
  int deepest = 0;
  // Depths 1..25 reached at least once.
  uint32_t depthsSeen = 0;
  double seconds = 0;
  bool failed = false;
  // The seed, the key that broke something, what broke and the keys just before it.
  std::string failure;
};

// Plays options.keysPerSeed keys for each seed, game after game, in a fresh temporary working
// folder per seed. Stops at the first failure. A crash or a hang prints its seed and key and
// ends the process with a non-zero status.
SoakSummary RunSoak(const SoakOptions& options);
