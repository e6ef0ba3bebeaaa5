// The pack: free letters, picking up what lies underfoot, and the ammunition searches.
#pragma once

// The lowest pack slot 0..25 that is empty, or -1 when all 26 letters are taken.
int FirstEmptyPackSlot();
// The pick-up command: the item on the character's cell goes to the lowest free letter.
void PickUpItem();
// Whether the pack holds ammunition for the missile weapon of this id (0 for other weapons).
int HasAmmoFor(int weaponId);
// Takes one missile from the lowest-lettered matching stack; an emptied stack frees its letter.
void UseAmmoFor(int weaponId);
