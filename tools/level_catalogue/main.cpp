// Prints the level catalogue: for each seed, a summary of the level generated at every depth.
//
//   level_catalogue                      the committed catalogue (tests/dungeon/golden)
//   level_catalogue SEED... [--map SEED:DEPTH]...
//
// Regenerate the golden file after an intended change to generation with
//   cmake --preset dev && cmake --build --preset dev --target level_catalogue
//   build/dev/tools/level_catalogue/level_catalogue > tests/dungeon/golden/level_catalogue.txt
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "level_catalogue.h"

namespace {

bool ParseNumber(const std::string& text, uint64_t& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::strtoull(text.c_str(), nullptr, 10);
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: level_catalogue [SEED...] [--map SEED:DEPTH]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<uint64_t> seeds;
  std::vector<CatalogueMap> maps;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--map") {
      if (i + 1 >= argc) return Usage();
      const std::string pair = argv[++i];
      const size_t colon = pair.find(':');
      uint64_t seed = 0;
      uint64_t depth = 0;
      if (colon == std::string::npos || !ParseNumber(pair.substr(0, colon), seed) ||
          !ParseNumber(pair.substr(colon + 1), depth) || depth < 1 || depth > 25) {
        return Usage();
      }
      maps.push_back({seed, static_cast<int>(depth)});
      continue;
    }
    uint64_t seed = 0;
    if (!ParseNumber(arg, seed)) return Usage();
    seeds.push_back(seed);
  }
  if (seeds.empty()) {
    seeds = GoldenCatalogueSeeds();
    if (maps.empty()) maps = GoldenCatalogueMaps();
  }
  const std::string text = LevelCatalogue(seeds, maps);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
