// The cheat and egg switches, both off when the program starts.
#include "core/modes.h"

int cheatMode = 0;
int eggMode = 0;

void ResetModes() {
  cheatMode = 0;
  eggMode = 0;
}
