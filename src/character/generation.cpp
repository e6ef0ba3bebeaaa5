// The "Generate Character" screen: roll, preview, reroll, name and the starting kit.
#include "character/generation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "audio/sound.h"
#include "character/starting_kit.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "items/generators.h"
#include "presentation/screen.h"

namespace {

constexpr uint32_t kHeadingColour = 0xFFFF00;
constexpr uint32_t kTextColour = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
// The column where every preview label starts.
constexpr int kPreviewColumn = 32;
constexpr int kPromptRow = 55;
// The key code of Enter. The loop compares it as the one-character string that ReadKey returns.
const char kEnter = 13;

// Each row holds a pointer to a Character member, so one loop prints all seven attributes.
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

void RollAndShow() {
  PrintCentered(2, "Generate Character");
  RollCharacter();
  // RollCharacter overwrites hero first, so the preview reads the new values.
  ShowRolledCharacter();
  // Still in the yellow the preview ends with.
  PrintCentered(kPromptRow, "Press Enter to Accept, R to roll again.");
}

// Asks until a name is typed; the name is cut to what the record holds.
void AskName() {
  std::string typed;
  do {
    SetColour(kTextColour, kBlack);
    MoveCursor(kPromptRow, 1);
    // Blanking 79 columns wipes the earlier prompt and answer before asking again.
    PrintText(std::string(79, ' '), false);
    MoveCursor(kPromptRow, 2);
    PrintText("Enter character's name (20 chars max): ", false);
    typed = ReadLine("", false);
  } while (typed.empty());
  // The buffer is zeroed first, so a shorter name leaves no bytes of an older one. At most
  // kNameLength bytes are copied, so longer typing is cut.
  std::memset(hero.name, 0, sizeof hero.name);
  std::memcpy(hero.name, typed.data(), std::min<size_t>(typed.size(), kNameLength));
}

}  // namespace

void ShowRolledCharacter() {
  SetColour(kHeadingColour, kBlack);
  MoveCursor(10, 31);
  PrintText("Current Attributes", true);
  SetColour(kTextColour, kBlack);
  for (const PreviewLine& line : kPreviewLines) {
    MoveCursor(line.row, kPreviewColumn);
    PrintText(line.label, false);
    PrintNumber(hero.*line.value, true);
  }
  MoveCursor(26, kPreviewColumn);
  PrintText("Max HP:", false);
  // This is the same sum that RecomputeMaxHp stores.
  PrintNumber(hero.endurance + hero.strength + hero.strengthMod + hero.enduranceMod, true);
  MoveCursor(28, kPreviewColumn);
  PrintText("Xp:", false);
  PrintNumber(hero.experience, true);

  // Scratch items, made only to show the damage and armor class the kit will have.
  std::string name;
  Item weapon{};
  weapon.category = kWeapon;
  // StartingWeaponKind writes the preview name into name and returns the id that GenerateWeapon
  // reads.
  weapon.id = StartingWeaponKind(name);
  GenerateWeapon(weapon, 0);
  MoveCursor(32, kPreviewColumn);
  PrintText("Weapon: " + name, false);
  SetColour(kHeadingColour, kBlack);
  PrintText(" (Dam: " + NumberText(weapon.word[kWeaponDamage]) + ")", true);

  SetColour(kTextColour, kBlack);
  Item armor{};
  armor.category = kArmor;
  // The same name string is reused for the armor's preview name.
  armor.id = StartingArmorKind(name);
  GenerateArmor(armor, 0);
  MoveCursor(34, kPreviewColumn);
  PrintText("Armor: " + name, false);
  SetColour(kHeadingColour, kBlack);
  PrintText(" (AC: " + NumberText(armor.word[kArmorAc]) + ")", true);
}

void GenerateCharacter() {
  SetColour(kTextColour, kBlack);
  ClearScreen();
  // The music runs from the first roll until the kit has been given.
  PlayMusic("intofray.mid");
  RollAndShow();
  std::string key;
  do {
    WaitKey();
    key = ReadKey();
    // Both cases reroll. Keys other than R, r and Enter are ignored.
    if (key == "R" || key == "r") {
      SetColour(kTextColour, kBlack);
      ClearScreen();
      RollAndShow();
    }
  } while (key != std::string(1, kEnter));
  // The name is asked only after the roll is accepted, and the kit follows the name.
  AskName();
  GiveStartingKit();
  StopMusic();
  ClearScreen();
}
