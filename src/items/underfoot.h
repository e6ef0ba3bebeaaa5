// What lies on the character's cell: coins and treasures are collected by stepping on them, and
// whatever lies there (or the staircase) is reported.
#pragma once

// Collects coins and treasures on the character's cell and reports what lies there. Returns
// the kind code of the floor item there, 0 when there is none. The play screen runs it on every
// redraw.
int CheckUnderfoot();
// The chime of collected treasure (901..906) or coins (104, 105); nothing for other codes.
void PlayPickupSound(int code);
