// The level catalogue of a few seeds at every depth against the committed golden file.
//
// A deliberate change to generation or to the order of its draws changes the catalogue. Check
// the difference, then regenerate the golden file with
//   build/dev/tools/level_catalogue/level_catalogue > tests/dungeon/golden/level_catalogue.txt
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dungeon/level_summary.h"
#include "support/fixtures.h"

namespace {

class LevelCatalogueTest : public GameTest {};

std::string ReadGolden() {
  const std::filesystem::path path =
      std::filesystem::path(__FILE__).parent_path() / "golden" / "level_catalogue.txt";
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST_F(LevelCatalogueTest, MatchesTheCommittedCatalogue) {
  const std::string golden = ReadGolden();
  ASSERT_FALSE(golden.empty()) << "tests/dungeon/golden/level_catalogue.txt is missing";
  const std::string now = LevelCatalogue(GoldenCatalogueSeeds(), GoldenCatalogueMaps());
  if (now == golden) return;
  std::istringstream goldenLines(golden);
  std::istringstream nowLines(now);
  std::string want;
  std::string got;
  int line = 1;
  while (std::getline(goldenLines, want) && std::getline(nowLines, got) && want == got) ++line;
  FAIL() << "the catalogue differs from line " << line << ":\n  golden: " << want
         << "\n  now:    " << got
         << "\nIf the change is intended, regenerate the golden file (see this test's header).";
}

}  // namespace
