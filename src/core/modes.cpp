// The cheat and egg switches, both off when the program starts.
#include "core/modes.h"

namespace {
bool cheatMode = false;
bool eggMode = false;
}  // namespace

bool CheatMode() { return cheatMode; }

void SetCheatMode(bool on) { cheatMode = on; }

bool EggMode() { return eggMode; }

void SetEggMode(bool on) { eggMode = on; }

void ResetModes() {
  cheatMode = false;
  eggMode = false;
}
