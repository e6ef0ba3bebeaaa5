// Scripting dice results for the character tests: the real that makes RandomRange give a value.
#pragma once

#include "core/random.h"

// Queues the draw that makes RandomRange(lo, hi) return value.
inline void ScriptRange(int lo, int hi, int value) {
  ScriptRandomReals({(value - lo + 0.5) / (hi - lo + 1)});
}
