// The vaults: sealed rooms dug into leftover rock, each with a tunnel ending in a secret wall.
#pragma once

// A vault at every position of 2..77 where one still fits.
void DigVaults();
// One vault position: its size is drawn, and where it fits the room, item and tunnel are made.
void TryVault(int x, int y);
