// The level catalogue of a few seeds at every depth against the committed golden file.
//
// A deliberate change to generation, to the new character's roll or to the order of their draws
// changes the catalogue. Check the difference, then regenerate the golden file with
//   cmake --preset dev && cmake --build --preset dev --target level_catalogue
//   build/dev/tools/level_catalogue/level_catalogue > tests/dungeon/golden/level_catalogue.txt
#include "level_catalogue.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/random.h"
#include "dungeon/level_summary.h"
#include "platform/headless/headless.h"
#include "shell/start_up.h"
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

// The catalogue stands for what players meet: a new game of a seed, its first roll accepted,
// starts on the level the catalogue lists for that seed at depth 1.
TEST_F(LevelCatalogueTest, DepthOneIsTheLevelANewGameOfTheSeedStartsOn) {
  for (uint64_t seed : {1, 2}) {
    StartTestAfresh();
    SeedRandom(seed);
    HeadlessPushKeys({"n", "\r", "A", "\r"});
    EXPECT_THROW(RunMainMenuOnce(), ProgramEnded) << "the command loop ends when the keys run out";
    HeadlessResetQuit();
    const std::string played = "seed " + std::to_string(seed) + " depth 1: " + DescribeLevel(false);
    const std::string listed = LevelCatalogue({seed}, {});
    EXPECT_EQ(listed.substr(0, listed.find("seed " + std::to_string(seed) + " depth 2:")), played);
  }
}

}  // namespace
