// The view's window on the level: it follows the character and stops at the level's edges.
#include "presentation/view_frame.h"

#include "core/geometry.h"
#include "core/random.h"
#include "core/records.h"

CellPos ViewOrigin(int x, int y) {
  // x - 19.5 rounded half to even: the view moves two columns at a time.
  int left = RoundHalfEven(x - 19.5);
  int top = y - (kViewRows / 2);
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (left + kViewColumns - 1 > kLastCell) left = kLastCell + 1 - kViewColumns;
  if (top + kViewRows - 1 > kLastCell) top = kLastCell + 1 - kViewRows;
  return {left, top};
}
