// The soak player's oracle: each rule of a running game it checks, broken once on purpose.
#include <gtest/gtest.h>

#include "soak_invariants.h"
#include "support/fixtures.h"
#include "support/levels.h"

namespace {

class SoakRulesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartOnOpenLevel(10, 10);
    PlaceMonster(1, 2001, 12, 10, 5);
    PlaceMonster(2, 2002, 14, 10, 5);
  }
};

// An empty text from BrokenInvariant means no rule is broken, and the breakage cases below only
// prove something if this unbroken starting game passes first.
TEST_F(SoakRulesTest, AGameInPlayBreaksNothing) { EXPECT_EQ(BrokenInvariant(), ""); }

// Pairs a label for the failure message, a function that breaks exactly one rule in the running
// game, and a fragment that must appear in the text BrokenInvariant returns.
struct Breakage {
  const char* what;
  void (*breakIt)();
  const char* reported;
};

const Breakage kBreakages[] = {
    {"monster on the character", [] { level.monsters[1].x = 10; }, "stands on the character"},
    {"two monsters on one cell", [] { level.monsters[1].x = 12; }, "slots 1 and 2 share (12,10)"},
    {"character in the rock ring", [] { hero.x = 79; }, "SavedRecordsAreValid"},
    {"character in rock", [] { FillTiles(10, 10, 10, 10, kRock); }, "stands on tile 1"},
    {"character on a closed door", [] { FillTiles(10, 10, 10, 10, kDoorEastWest); },
     "stands on tile 6"},
    {"record a save would refuse", [] { level.monsters[0].kind = 2099; }, "SavedRecordsAreValid"},
};

TEST_F(SoakRulesTest, EachBrokenRuleIsReported) {
  for (const Breakage& breakage : kBreakages) {
    // Calling SetUp again rebuilds the level, so each breakage starts from an unbroken game and is
    // not added on top of the previous case's damage.
    SetUp();
    breakage.breakIt();
    // Only a fragment is matched, because the full report text also carries other details; the
    // second call only prints the whole report when the fragment is missing.
    EXPECT_NE(BrokenInvariant().find(breakage.reported), std::string::npos)
        << breakage.what << ": " << BrokenInvariant();
  }
}

}  // namespace
