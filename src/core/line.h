// The integer line the game walks for sight, trails and missile flights.
#pragma once

#include <cstdlib>

// Visits the cells of the line from (x0, y0) toward (x1, y1): the first cell and every cell up to
// but not including the last. visit(x, y, i) gets the step number i, starting at 2, and returns
// false to stop the walk. Returns whether the walk ran to its end.
template <typename Visit>
bool WalkLine(int x0, int y0, int x1, int y1, Visit visit) {
  const int dx = std::abs(x1 - x0);
  const int dy = std::abs(y1 - y0);
  int count, e, eMinor, eMajor, minorX, minorY;
  if (dx >= dy) {
    count = dx + 1;
    e = 2 * dy - dx;
    eMinor = 2 * dy;
    eMajor = 2 * (dy - dx);
    minorX = 1;
    minorY = 0;
  } else {
    count = dy + 1;
    e = 2 * dx - dy;
    eMinor = 2 * dx;
    eMajor = 2 * (dx - dy);
    minorX = 0;
    minorY = 1;
  }
  int majorX = 1;
  int majorY = 1;
  if (x0 > x1) {
    minorX = -minorX;
    majorX = -majorX;
  }
  if (y0 > y1) {
    minorY = -minorY;
    majorY = -majorY;
  }
  int x = x0;
  int y = y0;
  for (int i = 2; i <= count; ++i) {
    if (!visit(x, y, i)) return false;
    if (e < 0) {
      e += eMinor;
      x += minorX;
      y += minorY;
    } else {
      e += eMajor;
      x += majorX;
      y += majorY;
    }
  }
  return true;
}
