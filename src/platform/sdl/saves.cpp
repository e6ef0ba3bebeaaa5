// Lasting saves on the desktop: the save itself flushes its files and the folder to the disk.
#include "platform/platform.h"

bool PlatformKeepSavedGame() { return true; }
