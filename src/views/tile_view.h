// The play screen: the tile view around the character, its status rows, log and mini-map.
#pragma once

// Redraws the play screen on page 1 and shows it at once; afterwards pages are (0, 0). The cells
// of the view are drawn only where they show something new or were drawn over since last time.
// What lies underfoot is collected and reported on the way, as on every redraw.
void DrawView();
