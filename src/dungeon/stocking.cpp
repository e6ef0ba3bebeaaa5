// Level stocking: the fifteen monsters, the treasure of the depth, floor items, traps, vault items.
#include "dungeon/stocking.h"

#include "core/dice.h"
#include "core/geometry.h"
#include "core/random.h"
#include "core/records.h"
#include "core/treasures.h"
#include "items/catalogue.h"
#include "items/generators.h"
#include "monsters/generation.h"

namespace {

constexpr int kFloorItemTries = 10;

bool IsFloorLike(int x, int y) {
  const int tile = level.tiles[Cell(x, y)];
  return tile == kFloor || tile == kWater;
}

// Draws cells until one is floor or water; every generated level has plenty of them.
CellPos RandomFloorCell() { return DrawCellUntil(1, 79, IsFloorLike); }

}  // namespace

void StockMonsters() { PopulateMonsters(); }

void PlaceTreasure() {
  for (const Treasure& treasure : kTreasures) {
    if (treasure.depth != level.depth || hero.*treasure.found != 0) continue;
    const CellPos cell = RandomFloorCell();
    Item& item = level.floorItems[Cell(cell.x, cell.y)];
    item.category = treasure.code;
    // Named from the start so that the line shown when it is picked up says what it is.
    SetItemName(item, treasure.name);
  }
}

void PlaceFloorItems() {
  for (int attempt = 0; attempt < kFloorItemTries; ++attempt) {
    const CellPos cell = RandomFloorCell();
    if (level.floorItems[Cell(cell.x, cell.y)].category == kNoItem) {
      CreateFloorItem(cell.x, cell.y);
    }
  }
}

void PlaceTraps() {
  const int count = RoundHalfEven(level.depth / 10.0 + 1);
  for (int trap = 0; trap < count; ++trap) {
    const CellPos cell = DrawCellUntil(1, 79, [](int x, int y) {
      return IsFloorLike(x, y) && level.floorItems[Cell(x, y)].category == kNoItem;
    });
    int32_t* words = level.traps[Cell(cell.x, cell.y)];
    words[kTrapPresent] = 1;
    words[kTrapFound] = 0;
    words[kTrapDifficulty] = DungeonDifficulty(0);
    const int damageRoll = RandomRange(1, level.depth);
    words[kTrapDamage] = RoundHalfEven(damageRoll / 10.0 + 1);
    words[kTrapPicture] = RandomRange(0, 1);
  }
}

void PlaceVaultItem(int x, int y) { CreateFloorItem(x, y); }
