// The steps of the cave generator: the digging walk and its round blobs.
#pragma once

// The cave walk of the given number of steps, starting at a random cell.
void DigCaveWalk(int steps);
// A round blob of floor, or of water one time in ten, centred on (cx, cy).
void DigBlob(int cx, int cy, int radius);
