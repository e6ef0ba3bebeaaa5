// The "Generate Character" screen: roll, preview, reroll, name and the starting kit.
#include "views/character_generation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "audio/sound.h"
#include "character/roll.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "items/generators.h"
#include "items/starting_kit.h"
#include "presentation/screen.h"
#include "views/page_text.h"

namespace {

constexpr int kPreviewColumn = 32;
constexpr int kPromptRow = 55;
const std::string kEnterKey(1, 13);

struct PreviewLine {
  int row;
  const char* label;
  int32_t Character::*value;
};

constexpr PreviewLine kPreviewLines[] = {
    {12, "Strength:", &Character::strength},         {14, "Endurance:", &Character::endurance},
    {16, "Dexterity:", &Character::dexterity},       {18, "Agility:", &Character::agility},
    {20, "Intelligence:", &Character::intelligence}, {22, "Vision:", &Character::vision},
    {24, "Recovery:", &Character::recovery},
};

// One previewed item: "Label: name" in white, then " (Value: n)" in yellow, where n is one word
// of a scratch item made only for the display.
struct PreviewItem {
  int row;
  const char* label;
  ItemCategory category;
  int (*kind)(std::string& text);
  void (*generate)(Item& item, bool cursed);
  const char* valueLabel;
  int valueWord;
};

constexpr PreviewItem kPreviewItems[] = {
    {32, "Weapon: ", kWeapon, StartingWeaponKind, GenerateWeapon, " (Dam: ", kWeaponDamage},
    {34, "Armor: ", kArmor, StartingArmorKind, GenerateArmor, " (AC: ", kArmorAc},
};

void RollAndShow() {
  PrintCentered(2, "Generate Character");
  RollCharacter();
  ShowRolledCharacter();
  // Still in the yellow the preview ends with.
  PrintCentered(kPromptRow, "Press Enter to Accept, R to roll again.");
}

// Asks until a name is typed; the name is cut to what the record holds.
void AskName() {
  std::string typed;
  do {
    SetColour(kTextColour, kPageBackground);
    BlankLine(kPromptRow, 1);
    PrintAt(kPromptRow, 2, "Enter character's name (20 chars max): ", false);
    typed = ReadLine("", false);
  } while (typed.empty());
  std::memset(hero.name, 0, sizeof hero.name);
  std::memcpy(hero.name, typed.data(), std::min<size_t>(typed.size(), kNameLength));
}

}  // namespace

void ShowRolledCharacter() {
  SetColour(kHeadingColour, kPageBackground);
  PrintAt(10, 31, "Current Attributes", true);
  SetColour(kTextColour, kPageBackground);
  for (const PreviewLine& line : kPreviewLines) {
    PrintAt(line.row, kPreviewColumn, line.label, false);
    PrintNumber(hero.*line.value, true);
  }
  PrintAt(26, kPreviewColumn, "Max HP:", false);
  PrintNumber(hero.endurance + hero.strength + hero.strengthMod + hero.enduranceMod, true);
  PrintAt(28, kPreviewColumn, "Xp:", false);
  PrintNumber(hero.experience, true);

  // The kit's own weapon and armor are made again later: only the kind's numbers will match.
  for (const PreviewItem& preview : kPreviewItems) {
    std::string name;
    Item scratch{};
    scratch.category = preview.category;
    scratch.id = preview.kind(name);
    preview.generate(scratch, false);
    SetColour(kTextColour, kPageBackground);
    PrintAt(preview.row, kPreviewColumn, preview.label + name, false);
    SetColour(kHeadingColour, kPageBackground);
    PrintText(preview.valueLabel + NumberText(scratch.word[preview.valueWord]) + ")", true);
  }
}

void GenerateCharacter() {
  SetColour(kTextColour, kPageBackground);
  ClearScreen();
  PlayMusic("intofray.mid");
  RollAndShow();
  std::string key;
  do {
    WaitKey();
    key = ReadKey();
    if (key == "R" || key == "r") {
      SetColour(kTextColour, kPageBackground);
      ClearScreen();
      RollAndShow();
    }
  } while (key != kEnterKey);
  AskName();
  GiveStartingKit();
  StopMusic();
  ClearScreen();
}
