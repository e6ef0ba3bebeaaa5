// Moving between levels and refreshing the play screen.
#pragma once

// Builds the level for the current depth, shows it and starts its music.
void NewLevel();
// Updates the visible cells and draws the whole play screen.
void Redraw();
