// Rolling a new character: the draws, the starting weapon and armor, the preview and the screen.
#pragma once

#include <string>

// The whole "Generate Character" screen, from the first roll to the starting kit.
void GenerateCharacter();

// Draws attributes, experience, coins and skills and clears the modifiers.
void RollCharacter();

// The preview block of the rolled character, with the weapon and armor it would receive.
void ShowRolledCharacter();

// The weapon id the rolled character starts with; text becomes its preview name. Below strength
// 50 no weapon fits: 0, and text is left alone.
int StartingWeaponKind(std::string& text);

// The armor id by strength alone, in the same way.
int StartingArmorKind(std::string& text);
