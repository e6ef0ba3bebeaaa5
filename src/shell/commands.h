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
void KillMonstersByCheat();
void FullHealthByCheat();
void RestockByCheat();
void StrengthByCheat();
