// Hand-built levels for tests.
#include "support/levels.h"

#include <cstring>

// Only the tiles are written, so depth, monsters and the hero stay as they were. The walkable
// floor is 1..78 on both axes, so a test can stand anything there without meeting rock.
void BuildOpenLevel() {
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) {
      const bool ring = x == 0 || y == 0 || x == 79 || y == 79;
      level.tiles[Cell(x, y)] = ring ? kRock : kFloor;
    }
  }
}

void BuildSolidLevel() { FillTiles(0, 0, 79, 79, kRock); }

// Both loops include their end, so FillTiles(3, 3, 3, 3, t) sets one cell. When x1 > x2 or y1 > y2
// nothing is written.
void FillTiles(int x1, int y1, int x2, int y2, int tile) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) level.tiles[Cell(x, y)] = tile;
  }
}

void StartOnOpenLevel(int heroX, int heroY) {
  BuildOpenLevel();
  level.depth = 1;
  level.layout = 1;
  level.healthBars = 1;
  level.upStairsX = level.upStairsY = 2;
  level.downStairsX = level.downStairsY = 77;
  // Every slot is emptied, so no monster left by an earlier test moves or fights here. Its target
  // is also set to -1, the same "no target" that PlaceMonster uses.
  for (Monster& monster : level.monsters) {
    monster.kind = 0;
    monster.targetX = monster.targetY = -1;
  }
  hero.x = heroX;
  hero.y = heroY;
  hero.hp = hero.maxHp = 100;
  hero.vision = 10;
}

// The slot is 1-based, so slot 1 is monsters[0]. The memset zeroes every field not set below, such
// as the trail, before the chosen values go in.
Monster& PlaceMonster(int slot, int kind, int x, int y, int hp) {
  Monster& monster = level.monsters[slot - 1];
  std::memset(&monster, 0, sizeof monster);
  monster.kind = kind;
  monster.x = x;
  monster.y = y;
  monster.hp = monster.maxHp = hp;
  monster.vision = 10;
  monster.range = 1;
  monster.targetX = monster.targetY = -1;
  monster.wanderDir = 1;
  monster.fleeChance = 50;
  monster.regenChance = 50;
  monster.scanDifficulty = 50;
  return monster;
}
