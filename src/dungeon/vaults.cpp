// The vaults: sealed rooms dug into leftover rock, each with a tunnel ending in a secret wall.
#include "dungeon/vaults.h"

#include "core/dice.h"
#include "core/geometry.h"
#include "core/random.h"
#include "core/records.h"
#include "dungeon/rooms.h"
#include "dungeon/stocking.h"

namespace {

// Tunnels keep clear of the two outermost rings: a cell may go on in a direction only while
// the cell beyond it stays inside 2..77.
bool WithinTunnelLimit(int dir, CellPos c) {
  switch (dir) {
    case kNorth:
      return c.y - 1 > 1;
    case kSouth:
      return c.y + 1 < 78;
    case kWest:
      return c.x - 1 > 1;
    case kEast:
      return c.x + 1 < 78;
    default:
      return false;
  }
}

int NextSide(int dir) { return dir == kWest ? kNorth : dir + 1; }

// The cell just outside the middle of the vault's side that faces dir.
CellPos TunnelStart(int dir, int x, int y, int s) {
  const int midX = RoundHalfEven(x + s / 2.0);
  const int midY = RoundHalfEven(y + s / 2.0);
  switch (dir) {
    case kNorth:
      return {midX, y - 1};
    case kSouth:
      return {midX, y + s + 1};
    case kWest:
      return {x - 1, midY};
    default:
      return {x + s + 1, midY};
  }
}

// A tunnel ends where it meets open ground. A staircase counts as open ground: digging through
// it would turn the way up or down into plain floor, or wall it in as the secret wall.
bool IsOpenGround(int tile) { return tile == kFloor || tile == kUpStairs || tile == kDownStairs; }

void DigTunnel(int x, int y, int s, int dir) {
  while (true) {
    CellPos c = TunnelStart(dir, x, y, s);
    while (!WithinTunnelLimit(dir, c)) {
      dir = NextSide(dir);
      c = TunnelStart(dir, x, y, s);
    }
    while (true) {
      level.tiles[Cell(c.x, c.y)] = kFloor;
      level.vault[Cell(c.x, c.y)] = 1;
      const CellPos next = StepInDirection(dir, c.x, c.y);
      if (!WithinTunnelLimit(dir, next)) break;  // try the next side; what is dug stays dug
      if (IsOpenGround(level.tiles[Cell(next.x, next.y)])) {
        level.tiles[Cell(c.x, c.y)] = kSecretWall;
        return;
      }
      c = next;
    }
    dir = NextSide(dir);
  }
}

}  // namespace

void TryVault(int x, int y) {
  const int s = RandomRange(2, 8);
  if (!IsSolidRock(x - 1, y - 1, x + s + 1, y + s + 1)) return;
  for (int vx = x; vx <= x + s; ++vx) {
    for (int vy = y; vy <= y + s; ++vy) {
      level.tiles[Cell(vx, vy)] = kFloor;
      level.vault[Cell(vx, vy)] = 1;
    }
  }
  if (PercentChance(level.depth * 2)) {
    const int itemX = RandomRange(x + 1, x + s);
    const int itemY = RandomRange(y + 1, y + s);
    PlaceVaultItem(itemX, itemY);
  }
  const int dir = RandomRange(1, 4);
  DigTunnel(x, y, s, dir);
}

void DigVaults() {
  for (int x = 2; x <= 77; ++x) {
    for (int y = 2; y <= 77; ++y) TryVault(x, y);
  }
}
