// The level catalogue: a new character rolled from each seed, then every depth generated for it.
#include "level_catalogue.h"

#include <algorithm>
#include <cstring>

#include "core/random.h"
#include "core/records.h"
#include "dungeon/generator.h"
#include "dungeon/level_summary.h"
#include "platform/headless/headless.h"
#include "views/character_generation.h"

namespace {

// The monsters of a level are drawn against the character, so the catalogue rolls one the way a
// player does: the first roll accepted and a name typed, which draws nothing.
void RollNewCharacter() {
  HeadlessClearKeys();
  HeadlessResetQuit();
  HeadlessPushKeys({"\r", "A", "\r"});
  GenerateCharacter();
}

}  // namespace

std::string LevelCatalogue(const std::vector<uint64_t>& seeds,
                           const std::vector<CatalogueMap>& maps) {
  std::string text;
  for (uint64_t seed : seeds) {
    for (int depth = 1; depth <= 25; ++depth) {
      const bool withMap = std::any_of(maps.begin(), maps.end(), [&](const CatalogueMap& m) {
        return m.seed == seed && m.depth == depth;
      });
      std::memset(&level, 0, sizeof level);
      std::memset(&hero, 0, sizeof hero);
      SeedRandom(seed);
      RollNewCharacter();
      level.depth = depth;
      GenerateLevel();
      text += "seed " + std::to_string(seed) + " depth " + std::to_string(depth) + ": ";
      text += DescribeLevel(withMap);
    }
  }
  return text;
}

const std::vector<uint64_t>& GoldenCatalogueSeeds() {
  static const std::vector<uint64_t> seeds = {1, 2, 3};
  return seeds;
}

const std::vector<CatalogueMap>& GoldenCatalogueMaps() {
  static const std::vector<CatalogueMap> maps = {{1, 1}, {1, 25}, {2, 12}};
  return maps;
}
