// The main menu: three entries chosen with the arrows and Enter or with their letters.
#include "shell/main_menu.h"

#include <string>

#include "presentation/colours.h"
#include "presentation/screen.h"

namespace {

constexpr uint32_t kSubtitleYellow = 0xFFE303;

struct MenuEntry {
  int row;
  const char* text;
  MenuChoice choice;
};

// The rows are 10, 12 and 14. kFirstRow, kLastRow and kRowStep below must match them, or the up
// and down keys would land between entries.
constexpr MenuEntry kEntries[] = {{10, " (N)ew Game  ", kNewGame},
                                  {12, " (L)oad Game ", kLoadGame},
                                  {14, " (Q)uit Game ", kQuitGame}};
constexpr int kFirstRow = 10;
constexpr int kLastRow = 14;
constexpr int kRowStep = 2;

struct KeyChoice {
  const char* key;
  MenuChoice choice;
};

// Letters match in either case, and "\x1b" and "\xffX" also choose quit. Any key not listed here
// is ignored.
constexpr KeyChoice kKeyChoices[] = {{"N", kNewGame},     {"n", kNewGame},     {"L", kLoadGame},
                                     {"l", kLoadGame},    {"Q", kQuitGame},    {"q", kQuitGame},
                                     {"\x1b", kQuitGame}, {"\xffX", kQuitGame}};

// All entries are drawn plain first, then the one on selectedRow is drawn again with the colours
// swapped. This erases the previous highlight without tracking where it was.
void DrawEntries(int selectedRow) {
  for (const MenuEntry& entry : kEntries) {
    SetColour(kWhite, kBlack);
    PrintCentered(entry.row, entry.text);
  }
  for (const MenuEntry& entry : kEntries) {
    if (entry.row != selectedRow) continue;
    SetColour(kBlack, kWhite);
    PrintCentered(entry.row, entry.text);
  }
}

MenuChoice ChoiceOfRow(int row) {
  for (const MenuEntry& entry : kEntries) {
    if (entry.row == row) return entry.choice;
  }
  // The key handling only ever produces rows 10, 12 or 14, so this fallback is not reached from
  // MainMenu.
  return kNewGame;
}

}  // namespace

MenuChoice MainMenu() {
  SetColour(kWhite, kBlack);
  ClearScreen();
  SetColour(kTitleRed, kBlack);
  PrintCentered(2, "Murkhollow");
  SetColour(kSubtitleYellow, kBlack);
  PrintCentered(4, "The Search for the Crown of Ostrevin");
  SetColour(kWhite, kBlack);
  for (const MenuEntry& entry : kEntries) PrintCentered(entry.row, entry.text);

  int selected = kFirstRow;
  // Zero matches no row, so the first pass always draws the highlight on row 10.
  int drawn = 0;
  for (;;) {
    if (selected != drawn) {
      DrawEntries(selected);
      drawn = selected;
    }
    WaitKey();
    const std::string key = ReadKey();
    if (key == "\xffH") {
      // Moving up wraps: from row 10 it goes to 14, otherwise two rows up. The next key does the
      // reverse.
      selected = selected == kFirstRow ? kLastRow : selected - kRowStep;
    } else if (key == "\xffP") {
      selected = selected == kLastRow ? kFirstRow : selected + kRowStep;
    } else if (key == "\r") {
      return ChoiceOfRow(selected);
    } else {
      for (const KeyChoice& keyChoice : kKeyChoices) {
        if (key == keyChoice.key) return keyChoice.choice;
      }
    }
  }
}
