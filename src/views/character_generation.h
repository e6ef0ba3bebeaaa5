// The "Generate Character" screen: roll, preview, reroll, name and the starting kit.
#pragma once

// The whole "Generate Character" screen, from the first roll to the starting kit.
void GenerateCharacter();

// The preview block of the rolled character, with the weapon and armor it would receive.
void ShowRolledCharacter();
