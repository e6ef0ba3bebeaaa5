// Dice, skill checks, distances and compass directions: the helpers every rule is written in.
#pragma once

#include <cstdint>

enum Direction { kNorth = 1, kEast, kSouth, kWest, kNorthWest, kNorthEast, kSouthWest, kSouthEast };

struct CellPos {
  int x;
  int y;
};

int RandomRange(int lo, int hi);
bool PercentChance(int percent);
int DungeonDifficulty(int bonus);
// How often the character has left the given depth; 0 for any depth outside 1..25.
int TimesDepthLeft(int depth);
// A difficulty of 0 is first replaced by a rolled one, written back into the caller's variable.
bool SkillCheck(int skill, int32_t& difficulty);

int ChebyshevDistance(int x1, int x2, int y1, int y2);
int ManhattanDistance(int x1, int x2, int y1, int y2);
int OctagonalDistance(int x1, int x2, int y1, int y2);

// One step from (x, y) in direction 1..8; any other code gives (0, 0).
CellPos StepInDirection(int dir, int x, int y);
bool BlocksSight(int x, int y);
