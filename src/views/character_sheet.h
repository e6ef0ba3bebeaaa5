// The character sheet: attributes, combat modifiers, hit points, experience and skills.
#pragma once

#include <string>

// Prints the sheet on the current screen; the caller clears it and adds heading and prompt.
void ShowCharacterSheet();

// A modifier as the sheet shows it: "+0", "+7", "-3".
std::string ModifierText(int modifier);
