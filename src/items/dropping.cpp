// Dropping items onto the floor, from the pack, from a slot or from a dying monster.
#include "items/dropping.h"

#include "core/geometry.h"
#include "items/catalogue.h"
#include "items/equipment.h"

bool CanDropAt(int x, int y) {
  // Neighbours of an edge cell fall off the level; they can take nothing.
  if (!InLevel(x, y)) return false;
  const int tile = level.tiles[Cell(x, y)];
  if (tile != kFloor && tile != kWater) return false;
  return level.floorItems[Cell(x, y)].category == 0;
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

std::string DropItem(Item& item, int x, int y) {
  if (item.category < 1) return "Nothing to drop.";
  CellPos spot{};
  if (!DropSpot(x, y, spot)) return "No empty map spots to drop item.";
  Item& floor = level.floorItems[Cell(spot.x, spot.y)];
  floor = item;
  ClearItem(item);
  return "";
}

std::string DropFromSlot(int number) {
  Item* slot = EquipmentSlot(number);
  if (slot == nullptr) return "";
  CellPos spot{};
  // Curses do not hold a dropped item, but its applied effect must leave with it.
  if (IsJewelSlot(number) && slot->category > 0 && IsEvaluated(*slot) == 1 &&
      DropSpot(hero.x, hero.y, spot)) {
    RemoveMagicEffect(*slot);
  }
  return DropItem(*slot, hero.x, hero.y);
}
