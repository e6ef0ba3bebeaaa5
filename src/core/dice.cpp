// Dice, the depth-scaled difficulty, skill checks, distances and directions.
#include "core/dice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/random.h"
#include "core/records.h"

namespace {

constexpr int kCrownBonus = 25;

// Steps of the direction codes 1..8; index 0 is the "no direction" answer.
constexpr CellPos kDirectionSteps[9] = {{0, 0},   {0, -1}, {1, 0},  {0, 1}, {-1, 0},
                                        {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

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

bool SkillCheck(int skill, int32_t& difficulty) {
  if (difficulty == 0) difficulty = DungeonDifficulty(0);
  const int roll = RandomRange(1, difficulty);
  return skill >= roll;
}

int ChebyshevDistance(int x1, int x2, int y1, int y2) {
  return std::max(std::abs(x1 - x2), std::abs(y1 - y2));
}

int ManhattanDistance(int x1, int x2, int y1, int y2) {
  return std::abs(x1 - x2) + std::abs(y1 - y2);
}

int OctagonalDistance(int x1, int x2, int y1, int y2) {
  const int dx = std::abs(x1 - x2);
  const int dy = std::abs(y1 - y2);
  return (dx + dy + std::max(dx, dy)) >> 1;
}

CellPos StepInDirection(int dir, int x, int y) {
  if (dir < 1 || dir > 8) return {0, 0};
  return {x + kDirectionSteps[dir].x, y + kDirectionSteps[dir].y};
}

bool BlocksSight(int x, int y) {
  const int tile = level.tiles[Cell(x, y)];
  return tile == kRock || tile == kSecretWall || tile == kDoorEastWest || tile == kDoorNorthSouth;
}
