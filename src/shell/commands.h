// The commands of the command loop that belong to the shell itself: stairs, toggles, cheats.
#pragma once

#include <string>

void ClimbStairs();
void DescendStairs();
void ToggleDodging();
void ToggleHealthBars();
void ToggleSound();
void ShowCharacterPage();
void LoadDuringPlay();
void ChangeLevelByCheat(int step);

// The cheat keys "3" to "6", which work only in cheat mode.
enum class Cheat { kKillMonsters, kFullHealth, kRestock, kStrength };
void UseCheat(Cheat cheat);
