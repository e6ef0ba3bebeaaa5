// Dice, the depth-scaled difficulty and chance, and skill checks: the helpers every rule is
// written in.
#pragma once

#include <cstdint>

int RandomRange(int lo, int hi);
bool PercentChance(int percent);
int DungeonDifficulty(int bonus);
// The percent chance of the events that grow likelier with depth (4 a depth): dark levels, locked
// doors, arriving monsters, bonuses and curses of new things.
int DepthScaledChance();
// A difficulty of 0 is first replaced by a rolled one, written back into the caller's variable.
bool SkillCheck(int skill, int32_t& difficulty);
