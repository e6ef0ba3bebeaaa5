// The improvement screen: the price list and the prompt that spends experience.
#pragma once

// The whole improvement screen and its input loop, until "Q" or "q".
void ImproveCharacter();

// Prints the page over what is on the screen (it does not clear).
void DrawImprovementScreen();
