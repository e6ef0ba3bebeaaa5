// The program's lasting saves and its end on the desktop.
#include <cstdlib>

#include "platform/platform.h"

// The save itself has flushed its files and the folder to the disk.
bool PlatformKeepSavedGame() { return true; }

void PlatformExit(int status) { std::exit(status); }
