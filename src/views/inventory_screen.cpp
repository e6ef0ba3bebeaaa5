// The inventory screen: its layout, its message line and the dispatch of its commands.
#include "views/inventory_screen.h"

#include "items/catalogue.h"
#include "items/consumables.h"
#include "items/description.h"
#include "items/dropping.h"
#include "items/equipment.h"
#include "items/evaluation.h"
#include "items/pack.h"
#include "presentation/colours.h"
#include "presentation/screen.h"
#include "views/item_details.h"

namespace {

// The command list, prompts and messages all share row 58, below the lower rule on row 56.
constexpr int kMessageRow = 58;
constexpr int kPackLetters = 26;
// The left column shows a to r on rows 18 to 52; the right column shows s to z on rows 18 to 32.
constexpr int kLeftPackRows = 18;  // a..r in the left column, s..z in the right
const std::string kRule(78, '-');
const std::string kBlankLine(78, ' ');
const std::string kEscape = "\x1b";

struct FoundFlag {
  const char* label;
  int32_t Character::*flag;
};
// A treasure shows "Yes" only when its flag is exactly 1; any other value shows "No".
constexpr FoundFlag kFoundFlags[] = {
    {"Found Crown:      ", &Character::foundCrown},
    {"Found Red Orb:    ", &Character::foundRedOrb},
    {"Found Blue Orb:   ", &Character::foundBlueOrb},
    {"Found Green Orb:  ", &Character::foundGreenOrb},
    {"Found Yellow Orb: ", &Character::foundYellowOrb},
    {"Found White Orb:  ", &Character::foundWhiteOrb},
};

// A label in white followed by the item's description in its category colour.
void PrintItemRow(int row, int column, const std::string& label, const Item& item) {
  SetColour(kWhite, kBlack);
  MoveCursor(row, column);
  PrintText(label, false);
  PrintText(ItemDescription(item), false);
}

void PrintPackRow(int slot, int row, int column) {
  // Slot 0 is labelled "a: ", slot 2 is labelled "c: ", and so on.
  const std::string label = std::string(1, static_cast<char>('a' + slot)) + ": ";
  PrintItemRow(row, column, label, hero.pack[slot]);
}

void ClearMessageLine() {
  MoveCursor(kMessageRow, 2);
  PrintText(kBlankLine, false);
}

// The line is blanked before the text is written, so a shorter message leaves none of the earlier
// one behind.
void ShowOnMessageLine(const std::string& text) {
  SetColour(kYellow, kBlack);
  ClearMessageLine();
  MoveCursor(kMessageRow, 2);
  PrintText(text, false);
}

// The next key, waiting for one.
std::string NextKey() {
  WaitKey();
  return ReadKey();
}

// The pack slot an answer names (only "a".."z"), or -1.
int PackSlotOf(const std::string& answer) {
  // Only lower case letters name a pack slot, because answers from PromptInventoryKey are not
  // upper-cased: "c" gives 2, while "C" gives -1.
  if (answer.empty() || answer[0] < 'a' || answer[0] > 'z') return -1;
  return answer[0] - 'a';
}

// The equipment slot number an answer names ("1".."7"), or 0.
int SlotNumberOf(const std::string& answer) {
  // For example, "3" gives 3, while "0", a letter or a digit above kEquipmentSlots gives 0.
  if (answer.empty() || answer[0] < '1' || answer[0] > '0' + kEquipmentSlots) return 0;
  return answer[0] - '0';
}

// The item a pack letter or slot key names, or nullptr.
Item* ItemOf(const std::string& answer) {
  const int slot = PackSlotOf(answer);
  if (slot >= 0) return &hero.pack[slot];
  return EquipmentSlot(SlotNumberOf(answer));
}

// What a command's rule answered, when it answered anything, stays on the line until a key.
void ShowOutcome(const std::string& outcome) {
  // An empty outcome means the rule had nothing to say, so no message is shown and no key is
  // waited for.
  if (!outcome.empty()) ShowInventoryMessage(outcome);
}

// Any answer that is not a pack letter goes to EvaluateWorn, even one that gives slot number 0;
// what happens then is up to EvaluateWorn.
void EvaluateCommand() {
  const std::string answer = PromptInventoryKey("Enter inventory item to evaluate.");
  const int slot = PackSlotOf(answer);
  ShowOutcome(slot >= 0 ? EvaluateItem(hero.pack[slot]) : EvaluateWorn(SlotNumberOf(answer)));
}

void ExamineCommand() {
  Item* item = ItemOf(PromptInventoryKey("Enter inventory item to examine."));
  if (item != nullptr) ShowItemDetails(*item);
}

void WieldCommand() {
  const int slot = PackSlotOf(PromptInventoryKey("Enter inventory item to wield/wear."));
  if (slot >= 0) ShowOutcome(WieldItem(hero.pack[slot]));
}

// A pack item is dropped at the character's cell; otherwise a valid slot number drops what is worn
// there.
void DropCommand() {
  const std::string answer = PromptInventoryKey("Enter inventory item to drop.");
  const int slot = PackSlotOf(answer);
  if (slot >= 0) {
    ShowOutcome(DropItem(hero.pack[slot], hero.x, hero.y));
    return;
  }
  const int number = SlotNumberOf(answer);
  if (number > 0) ShowOutcome(DropFromSlot(number));
}

void ReadCommand() {
  const int slot = PackSlotOf(PromptInventoryKey("Enter inventory item to read."));
  // Items that are not scrolls are ignored without any message.
  if (slot >= 0 && hero.pack[slot].category == kScroll) ShowOutcome(ReadScroll(hero.pack[slot]));
}

void RemoveCommand() {
  Item* worn = EquipmentSlot(SlotNumberOf(PromptInventoryKey("Enter inventory item to remove.")));
  if (worn == nullptr) return;
  // A free pack slot is found before RemoveItem is called, so the removed item always has a place;
  // with a full pack nothing is removed.
  const int free = FirstEmptyPackSlot();
  if (free == -1) {
    ShowInventoryMessage("No empty inventory slots.");
    return;
  }
  ShowOutcome(RemoveItem(*worn, hero.pack[free]));
}

void QuaffCommand() {
  const int slot = PackSlotOf(PromptInventoryKey("Enter inventory item to quaff/eat."));
  if (slot < 0) return;
  const int category = hero.pack[slot].category;
  // Only potions and supplies can be consumed; any other category is ignored without a message.
  if (category == kPotion || category == kSupply) ShowOutcome(ConsumeItem(hero.pack[slot]));
}

struct Command {
  const char* key;
  void (*run)();
};
// The keys are upper case because InventoryScreen upper-cases the key before matching it; here "Q"
// means quaff, not quit, and only Escape leaves the screen.
constexpr Command kCommands[] = {
    {"E", EvaluateCommand}, {"X", ExamineCommand}, {"W", WieldCommand}, {"D", DropCommand},
    {"R", ReadCommand},     {"M", RemoveCommand},  {"Q", QuaffCommand},
};

}  // namespace

// After every key, recognised or not, the whole page is redrawn, because commands such as examine
// clear the screen; on Escape that redraw is then cleared.
void InventoryScreen() {
  SetColour(kYellow, kBlack);
  DrawInventory();
  DrawInventoryHeader();
  while (true) {
    // Upper-casing lets "e" and "E" both reach the same command.
    const std::string key = UpperCase(NextKey());
    for (const Command& command : kCommands) {
      if (key == command.key) command.run();
    }
    DrawInventory();
    DrawInventoryHeader();
    if (key == kEscape) {
      ClearScreen();
      return;
    }
  }
}

// The screen is cleared first, then the treasures are drawn on rows 4 to 14 at column 2 and the
// seven equipment rows on 4 to 16 at column 40, above the rule on row 17.
void DrawInventory() {
  SetColour(kWhite, kBlack);
  ClearScreen();
  int row = 4;
  for (const FoundFlag& found : kFoundFlags) {
    MoveCursor(row, 2);
    PrintText(found.label, false);
    PrintText(hero.*(found.flag) == 1 ? "Yes" : "No", false);
    row += 2;
  }
  for (int number = 1; number <= kEquipmentSlots; ++number) {
    PrintItemRow(2 + 2 * number, 40, EquipmentLabel(number), *EquipmentSlot(number));
  }
  SetColour(kYellow, kBlack);
  MoveCursor(17, 2);
  PrintText(kRule, false);
  for (int slot = 0; slot < kLeftPackRows; ++slot) PrintPackRow(slot, 18 + 2 * slot, 2);
  // The colour is set again after the pack rows, because each item row leaves the screen in
  // whatever colour its description was printed in.
  SetColour(kYellow, kBlack);
  MoveCursor(55, 2);
  PrintText("* denotes item not evaluated.", false);
  SetColour(kWhite, kBlack);
  for (int slot = kLeftPackRows; slot < kPackLetters; ++slot) {
    PrintPackRow(slot, 18 + 2 * (slot - kLeftPackRows), 40);
  }
  SetColour(kYellow, kBlack);
  MoveCursor(56, 2);
  PrintText(kRule, false);
}

void DrawInventoryHeader() {
  SetColour(kYellow, kBlack);
  // The stored name is trimmed to the record's length and upper-cased for the title.
  PrintCentered(2, "Inventory for " + UpperCase(TrimmedText(hero.name, sizeof hero.name)));
  SetColour(kWhite, kBlack);
  ClearMessageLine();
  MoveCursor(kMessageRow, 2);
  PrintText("(e)val, e(x)amine, (w)ield/wear, (r)ead, re(m)ove, (d)rop, (q)uaff/eat, ESC", false);
}

// Exactly one key is taken and nothing is flushed, unlike ShowInventoryMessage.
std::string PromptInventoryKey(const std::string& prompt) {
  ShowOnMessageLine(prompt);
  const std::string key = NextKey();
  ClearMessageLine();
  return key;
}

void ShowInventoryMessage(const std::string& text) {
  ShowOnMessageLine(text);
  WaitKey();
  ClearMessageLine();
  FlushKeys();
}
