// Cells of the level, the eight compass directions and the distances between cells.
#pragma once

enum Direction { kNorth = 1, kEast, kSouth, kWest, kNorthWest, kNorthEast, kSouthWest, kSouthEast };

struct CellPos {
  int x;
  int y;
};

// One step from (x, y) in direction 1..8; any other code gives (0, 0).
CellPos StepInDirection(int dir, int x, int y);

// The larger of the two steps apart: how far the character sees and hears.
int ChebyshevDistance(CellPos a, CellPos b);
// The steps apart along the axes: how corridors find their way.
int ManhattanDistance(CellPos a, CellPos b);
// Half of the sum of both steps and the larger one: the roundish blobs of the caves.
int OctagonalDistance(CellPos a, CellPos b);
