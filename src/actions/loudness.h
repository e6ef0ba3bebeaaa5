// How loud the character's actions are: a base plus the burden of what it wears and carries.
#pragma once

// base + 8, plus the burden of worn armor, shields and lights in the hands and every pack item;
// halved (halves to even) when the character's halfBurden flag is set.
int Loudness(int base);
