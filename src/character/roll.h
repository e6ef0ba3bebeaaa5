// The draws of a new character and the weapon and armor its skills and strength earn.
#pragma once

#include <string>

// Draws attributes, experience, coins and skills and clears the modifiers.
void RollCharacter();

// The weapon id the rolled character starts with; text becomes its preview name. Below strength
// 50 no weapon fits: 0, and text is left alone.
int StartingWeaponKind(std::string& text);

// The armor id by strength alone, in the same way.
int StartingArmorKind(std::string& text);
