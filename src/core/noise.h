// The noise of the character's actions, flooded outwards through open cells into `noise`.
#pragma once

// Clears `noise` on every cell of 0..79 and floods the loudness out from (x, y).
void SpreadNoise(int x, int y, int loudness);

// Floods from (x, y) into cells not yet reached; the value falls by the square of each cell's
// distance from the character, and the first path to reach a cell fixes its value.
void FloodNoise(int x, int y, int loudness);
