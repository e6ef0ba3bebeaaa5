// The two global records every rule of the game reads and writes.
#include "core/records.h"

alignas(8) Level level;
Character hero;
