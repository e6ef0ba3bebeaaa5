// The level catalogue: what given seeds generate at every depth, for a new character of the seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A level whose map the catalogue draws.
struct CatalogueMap {
  uint64_t seed;
  int depth;
};

// For every seed and every depth 1..25: zeroed records, the seed, the character a new game of
// that seed rolls first (the first roll accepted), then the depth's level and its description,
// with the map for the levels listed in maps. Depth 1 is the level that new game starts on.
std::string LevelCatalogue(const std::vector<uint64_t>& seeds,
                           const std::vector<CatalogueMap>& maps);

// The seeds and maps of the committed catalogue that the dungeon tests compare against.
const std::vector<uint64_t>& GoldenCatalogueSeeds();
const std::vector<CatalogueMap>& GoldenCatalogueMaps();
