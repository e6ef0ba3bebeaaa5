// Dropping items onto the floor, from the pack, from a slot or from a dying monster.
#include "items/dropping.h"

#include "items/catalogue.h"
#include "items/equipment.h"
#include "items/inventory_screen.h"

namespace {

bool OnGrid(int x, int y) { return x >= 0 && x < kGridSize - 1 && y >= 0 && y < kGridSize - 1; }

}  // namespace

int CanDropAt(int x, int y) {
  // Neighbours of an edge cell fall off the grid; they can take nothing.
  if (!OnGrid(x, y)) return 0;
  const int tile = level.tiles[Cell(x, y)];
  if (tile != kFloor && tile != kWater) return 0;
  return level.floorItems[Cell(x, y)].category == 0 ? 1 : 0;
}

bool DropSpot(int x, int y, CellPos& spot) {
  if (CanDropAt(x, y)) {
    spot = {x, y};
    return true;
  }
  for (int dir = kNorth; dir <= kSouthEast; ++dir) {
    const CellPos next = StepInDirection(dir, x, y);
    if (CanDropAt(next.x, next.y)) {
      spot = next;
      return true;
    }
  }
  return false;
}

void DropItem(Item& item, int x, int y, int showMessages) {
  if (item.category < 1) {
    if (showMessages == 1) ShowInventoryMessage("Nothing to drop.");
    return;
  }
  CellPos spot{};
  if (!DropSpot(x, y, spot)) {
    if (showMessages == 1) ShowInventoryMessage("No empty map spots to drop item.");
    return;
  }
  Item& floor = level.floorItems[Cell(spot.x, spot.y)];
  floor = item;
  ClearItem(item);
}

void DropFromSlot(int number) {
  Item* slot = EquipmentSlot(number);
  if (slot == nullptr) return;
  const bool jewelSlot = number >= 4 && number <= 6;
  CellPos spot{};
  // Curses do not hold a dropped item, but its applied effect must leave with it.
  if (jewelSlot && slot->category > 0 && IsEvaluated(*slot) == 1 &&
      DropSpot(hero.x, hero.y, spot)) {
    RemoveMagicEffect(*slot);
  }
  DropItem(*slot, hero.x, hero.y, 1);
}
