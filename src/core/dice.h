// Dice, the depth-scaled difficulty and chance, and skill checks: the helpers every rule is
// written in.
#pragma once

#include <cstdint>

#include "core/geometry.h"

int RandomRange(int lo, int hi);
bool PercentChance(int percent);
int DungeonDifficulty(int bonus);
// How often the character has left the given depth; 0 for any depth outside 1..25.
int TimesDepthLeft(int depth);
// The percent chance of the events that grow likelier with depth (4 a depth): dark levels, locked
// doors, arriving monsters, bonuses and curses of new things.
int DepthScaledChance();
// Draws cells, x before y and both in low..high, until fits(x, y) holds: how things are put in
// random places of the level.
template <typename Fits>
CellPos DrawCellUntil(int low, int high, Fits fits) {
  for (;;) {
    const int x = RandomRange(low, high);
    const int y = RandomRange(low, high);
    if (fits(x, y)) return {x, y};
  }
}
// A difficulty of 0 is first replaced by a rolled one, written back into the caller's variable.
bool SkillCheck(int skill, int32_t& difficulty);
