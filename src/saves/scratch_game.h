// A pair of records off the heap for a saved game read, checked or described beside the running
// one.
#pragma once

#include <memory>

#include "core/records.h"

// The records are too big for the stack (a level is over a megabyte), and a saved game is only
// ever copied into the running one once it has passed every check.
struct ScratchGame {
  std::unique_ptr<Level> level = std::make_unique<Level>();
  std::unique_ptr<Character> hero = std::make_unique<Character>();
};
