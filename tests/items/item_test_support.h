// Helpers shared by the item tests: reals that make a chosen die come up, and a fixture.
#pragma once

#include <initializer_list>

#include "core/random.h"
#include "core/records.h"
#include "support/fixtures.h"

// The real that makes RandomRange(lo, hi) give value.
constexpr double Roll(int value, int lo, int hi) {
  return (value - lo + 0.5) / (static_cast<double>(hi) - lo + 1);
}
// The real that makes PercentChance succeed (roll 1) or fail (roll 100).
constexpr double kPass = Roll(1, 1, 100);
constexpr double kFail = Roll(100, 1, 100);

// Item tests play on depth 10, which has never been left, unless a test says otherwise.
class ItemTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    level.depth = 10;
  }
};
