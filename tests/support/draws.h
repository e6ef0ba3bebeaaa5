// Scripted random draws: the real that makes RandomRange give a chosen value.
#pragma once

#include "core/random.h"

// The real that makes RandomRange(lo, hi) give value: the middle of value's share of [0, 1).
constexpr double RealFor(int value, int lo, int hi) {
  return (value - lo + 0.5) / (static_cast<double>(hi) - lo + 1);
}

// The reals that make PercentChance succeed (roll 1) or fail (roll 100) for any chance 1..99.
constexpr double kPass = RealFor(1, 1, 100);
constexpr double kFail = RealFor(100, 1, 100);

// Queues the draw that makes RandomRange(lo, hi) give value.
inline void ScriptDraw(int value, int lo, int hi) { ScriptRandomReals({RealFor(value, lo, hi)}); }
