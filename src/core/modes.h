// The two switches of the improvement screen's secret words; never saved.
#pragma once

// Enables the cheat keys of the command loop; shown as " (Cheat) " on the status row.
bool CheatMode();
void SetCheatMode(bool on);
// Gives five monster kinds personal names; shown as " (Egg) " on the status row.
bool EggMode();
void SetEggMode(bool on);

// Both switches off, as when the program starts.
void ResetModes();
