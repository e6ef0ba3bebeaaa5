// The play screen: the tile view around the character, its status rows, log and mini-map.
#pragma once

// Redraws the whole play screen on page 1 and shows it at once; afterwards pages are (0, 0).
// What lies underfoot is collected and reported on the way, as on every redraw.
void DrawView();
