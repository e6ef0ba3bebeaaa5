// The cheat and egg switches, both off when the program starts.
#include "core/modes.h"

int cheatMode = 0;
int eggMode = 0;
