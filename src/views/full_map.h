// The full map screen: the explored level at four times the mini-map's scale, with a legend.
#pragma once

// Shows the explored level until a key is pressed, then redraws the play screen. No game time
// passes.
void ShowFullMap();
