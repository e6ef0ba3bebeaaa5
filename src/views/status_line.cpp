// The three status rows at the foot of the play screen: equipment, depth, and the character.
#include "views/status_line.h"

#include <string>

#include "core/modes.h"
#include "core/records.h"
#include "items/description.h"
#include "presentation/colours.h"
#include "presentation/messages.h"
#include "presentation/screen.h"

namespace {

constexpr int kEquipmentRow = 57;
constexpr int kDepthRow = 58;
constexpr int kCharacterRow = 59;
// The equipment row stops short of the mini-map's column.
constexpr int kEquipmentWidth = 55;
// Right-aligned texts end in column 78.
constexpr int kRightEnd = 79;

struct Condition {
  const char* text;
  bool (*holds)();
};

bool UnderfootIsWater() {
  return InGridBounds(hero.x, hero.y) && level.tiles[Cell(hero.x, hero.y)] == kWater;
}

// The conditions in force, in the order they are listed on the row.
constexpr Condition kConditions[] = {
    {" (Dark)", [] { return level.dark != 0; }},
    {" (Water)", UnderfootIsWater},
    {" (Dodging) ", [] { return hero.dodging != 0; }},
    {" (Cheat) ", CheatMode},
    {" (Egg) ", EggMode},
};

void BlankRow(int row, int width) {
  SetColour(kWhite, kBlack);
  MoveCursor(row, 1);
  PrintText(std::string(width, ' '), false);
}

void PrintRightAligned(int row, const std::string& text) {
  MoveCursor(row, kRightEnd - static_cast<int>(text.size()));
  PrintText(text, false);
}

// The item's description in its category colour; nothing for an empty hand.
void PrintEquipment(const Item& item, bool blankAfter) {
  if (item.category == kNoItem) return;
  PrintText(ItemDescription(item), false);
  if (blankAfter) PrintText(" ", false);
}

}  // namespace

void DrawStatusLine() {
  BlankRow(kEquipmentRow, kEquipmentWidth);
  MoveCursor(kEquipmentRow, 2);
  PrintEquipment(hero.rightHand, true);
  PrintEquipment(hero.leftHand, true);
  PrintEquipment(hero.armor, false);

  BlankRow(kDepthRow, kTextColumns);
  PrintRightAligned(kDepthRow, "Dungeon Level: " + NumberText(level.depth));

  BlankRow(kCharacterRow, kTextColumns);
  MoveCursor(kCharacterRow, 2);
  PrintText(TrimmedName(hero.name) + " " + " HP:", false);
  PrintNumber(hero.hp, false);
  std::string maximum = "/";
  PrintText(maximum.append(NumberText(hero.maxHp)).append(" Exp:"), false);
  PrintNumber(hero.experience, false);

  std::string conditions;
  for (const Condition& condition : kConditions) {
    if (condition.holds()) conditions += condition.text;
  }
  PrintRightAligned(kCharacterRow, conditions);

  ShowMessage("");
}
