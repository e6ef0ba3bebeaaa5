// The character sheet page: two columns of statistics with their modifiers.
#include "views/character_sheet.h"

#include <cstdint>

#include "character/statistic_tables.h"
#include "core/records.h"
#include "presentation/screen.h"
#include "views/page_text.h"

namespace {

// Two columns of the sheet, each with a heading on row 6 and entries from row 8, one row pair
// apiece.
constexpr int kLeftColumn = 2;
constexpr int kRightColumn = 30;
constexpr int kHeadingRow = 6;
constexpr int kFirstRow = 8;

// A label with a pointer to a Character field, so that one loop prints a whole table of fields.
struct LabelledField {
  const char* label;
  int32_t Character::*value;
};

constexpr LabelledField kCombatModifiers[] = {
    {"To-Hit mod:", &Character::toHitMod},          {"Damage mod:", &Character::damageMod},
    {"Defense mod:", &Character::defenseMod},       {"Armor mod:", &Character::armorMod},
    {"Magic Att mod:", &Character::magicAttackMod}, {"Magic Def mod:", &Character::magicDefenseMod},
};

constexpr LabelledField kTotals[] = {
    {"Max HP:", &Character::maxHp},
    {"Current HP:", &Character::hp},
    {"Experience:", &Character::experience},
    {"Total Exp:", &Character::totalExperience},
};

// "Label value (modifier)", the way attributes and skills are listed.
void PrintWithModifier(int row, int column, const char* label, int value, int modifier) {
  // For example, "Strength:" with value 15 and modifier -2 prints the label, then the number, then
  // " (-2)", and ends the line.
  PrintAt(row, column, label, false);
  PrintNumber(value, false);
  PrintText(" (" + ModifierText(modifier) + ")", true);
}

// The colour is left at the text colour, so the rows that follow are printed in it without setting
// it again.
void PrintHeading(int column, const char* text) {
  SetColour(kHeadingColour, kPageBackground);
  PrintAt(kHeadingRow, column, text, true);
  SetColour(kTextColour, kPageBackground);
}

}  // namespace

// Only zero and positive values get the "+"; a negative value takes its sign from NumberText, so 0
// gives "+0" and -3 gives "-3".
std::string ModifierText(int modifier) {
  // Built by appending: GCC 12 at -O3 warns falsely about a literal + std::string (-Wrestrict).
  std::string text = modifier >= 0 ? "+" : "";
  return text.append(NumberText(modifier));
}

// The left column holds attributes from row 8, combat modifiers from row 24 and totals from row
// 38; the right column holds skills from row 8.
void ShowCharacterSheet() {
  PrintHeading(kLeftColumn, "Attributes (Modifier)");
  int row = kFirstRow;
  for (const AttributeInfo& attribute : kAttributes) {
    PrintWithModifier(row, kLeftColumn, attribute.label, hero.*attribute.value,
                      hero.*attribute.modifier);
    row += 2;
  }
  // The combat modifiers carry no blank before a minus sign, unlike PrintNumber.
  row = 24;
  for (const LabelledField& field : kCombatModifiers) {
    const int value = hero.*field.value;
    PrintAt(row, kLeftColumn, field.label, false);
    // A non-negative value is given one leading blank, so 5 prints as " +5" while -2 prints as
    // "-2".
    std::string text = value >= 0 ? " " : "";
    PrintText(text.append(ModifierText(value)), true);
    row += 2;
  }
  // The six combat rows fill 24 to 34, so the totals start after one empty row pair.
  row = 38;
  for (const LabelledField& field : kTotals) {
    PrintAt(row, kLeftColumn, field.label, false);
    PrintNumber(hero.*field.value, true);
    row += 2;
  }

  PrintHeading(kRightColumn, "Skills (Modifier)");
  row = kFirstRow;
  for (int skill = 0; skill < kSkillCount; ++skill) {
    PrintWithModifier(row, kRightColumn, kSkillInfo[skill].label, hero.skills[skill],
                      hero.skillMods[skill]);
    row += 2;
  }
}
