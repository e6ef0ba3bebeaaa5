// The level reset and the choice of generator for the current depth.
#include "dungeon/generator.h"

#include "core/dice.h"
#include "core/records.h"
#include "dungeon/caves.h"
#include "dungeon/finish.h"
#include "dungeon/rooms.h"

namespace {

constexpr int kWalkSteps = 9000;
constexpr int kRoomAttempts = 5000;
constexpr int kCaveLayout = 1;
constexpr int kRoomsLayout = 2;
constexpr int kCaveChance = 25;

}  // namespace

// Only cells 0..79 are reset here; noise is left as it was, and FinishLevel's SpreadNoise clears
// it.
void ResetLevel() {
  for (int x = 0; x <= kLastCell; ++x) {
    for (int y = 0; y <= kLastCell; ++y) {
      const int cell = Cell(x, y);
      level.tiles[cell] = kRock;
      level.visible[cell] = 0;
      level.seen[cell] = 0;
      level.doorLocks[cell][kLocked] = 0;
      level.doorLocks[cell][kLockDifficulty] = 0;
      for (int32_t& word : level.traps[cell]) word = 0;
      level.vault[cell] = 0;
      // The name bytes stay: a treasure placed later shows whatever name was left here.
      Item& item = level.floorItems[cell];
      item.category = kNoItem;
      item.id = 0;
      for (int32_t& word : item.word) word = 0;
    }
  }
  // Cleared so the new level starts lit; FinishLevel only ever sets dark to 1, never back to 0.
  level.dark = 0;
}

void GenerateLevel() {
  ResetLevel();
  bool caves = false;
  // Depth 1 is always rooms and depth 25 always caves; any depth between them is caves with a 25
  // percent chance.
  if (level.depth == 1) {
    caves = false;
  } else if (level.depth == kDepths) {
    caves = true;
  } else {
    caves = PercentChance(kCaveChance);
  }
  level.layout = caves ? kCaveLayout : kRoomsLayout;
  if (caves) {
    GenerateCaves();
  } else {
    GenerateRooms();
  }
}

void GenerateCaves() {
  // Caves get no doors, since FinishLevel(false) skips PlaceDoors, whereas rooms pass true.
  DigCaveWalk(kWalkSteps);
  FinishLevel(false);
}

void GenerateRooms() {
  DigRooms(kRoomAttempts);
  FinishLevel(true);
}
