// A text summary of generated levels, for the level catalogue and its golden test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The current level as text: kind, stairs, character, darkness, a checksum of its grids, the
// doors, vaults, monsters, items and traps, and, when asked, the map one character per cell.
std::string DescribeLevel(bool withMap);

// A level whose map the catalogue draws.
struct CatalogueMap {
  uint64_t seed;
  int depth;
};

// For every seed and every depth 1..25: zeroed records, the seed, the depth, a generated level
// and its description, with the map for the levels listed in maps.
std::string LevelCatalogue(const std::vector<uint64_t>& seeds,
                           const std::vector<CatalogueMap>& maps);

// The seeds and maps of the committed catalogue that the dungeon tests compare against.
const std::vector<uint64_t>& GoldenCatalogueSeeds();
const std::vector<CatalogueMap>& GoldenCatalogueMaps();
