// Dice, the depth-scaled difficulty and chance, and skill checks.
#include "core/dice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/random.h"
#include "core/records.h"

namespace {

constexpr int kCrownBonus = 25;

}  // namespace

int RandomRange(int lo, int hi) {
  const double r = RandomReal();
  return static_cast<int>(std::floor(r * (static_cast<double>(hi) - lo + 1) + lo));
}

bool PercentChance(int percent) {
  const int roll = RandomRange(1, 100);
  return roll <= std::abs(percent);
}

int TimesDepthLeft(int depth) {
  if (depth < 1 || depth > kDepths) return 0;
  return level.timesLeft[depth - 1];
}

int DungeonDifficulty(int bonus) {
  // The starting kit is made while the depth is still 0: its draw is RandomRange(1, 0), always 1.
  int difficulty = RandomRange(1, level.depth * 4) + TimesDepthLeft(level.depth);
  if (hero.foundCrown == 1 && level.depth < kDepths) difficulty += kCrownBonus;
  return difficulty + bonus;
}

int DepthScaledChance() { return 4 * level.depth; }

bool SkillCheck(int skill, int32_t& difficulty) {
  if (difficulty == 0) difficulty = DungeonDifficulty(0);
  const int roll = RandomRange(1, difficulty);
  return skill >= roll;
}
