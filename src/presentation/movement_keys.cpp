// The table of the movement keys: up, right, down, left, then the four diagonals.
#include "presentation/movement_keys.h"

namespace {

// Indexed by direction code - 1 (north, east, south, west, north-west, north-east, south-west,
// south-east).
const std::string* const kMovementKeys[] = {&kKeyUp,   &kKeyRight,  &kKeyDown, &kKeyLeft,
                                            &kKeyHome, &kKeyPageUp, &kKeyEnd,  &kKeyPageDown};

}  // namespace

int DirectionOfKey(const std::string& key) {
  for (int direction = 1; direction <= 8; ++direction) {
    if (key == *kMovementKeys[direction - 1]) return direction;
  }
  return 0;
}
