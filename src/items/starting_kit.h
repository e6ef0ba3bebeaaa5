// The fixed kit a new character starts with: food, a torch, a potion, a scroll, armor, weapon.
#pragma once

// Fills pack slots a..d and the armor and hand slots; every other slot is left as it was.
void GiveStartingKit();
