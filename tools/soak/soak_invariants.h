// The rules a running game must never break, checked by the soak player after every key.
#pragma once

#include <string>

// What is broken in the running game (level and hero), or empty when all is well.
std::string BrokenInvariant();
