// Program entry: the game takes no arguments and works in its current folder.
#include "shell/start_up.h"

int main() { RunGame(); }
