// The improvement screen: the price list and the prompt that spends experience.
#include "views/character_improvement.h"

#include <string>

#include "character/improvement_rules.h"
#include "character/statistic_tables.h"
#include "core/records.h"
#include "presentation/screen.h"
#include "views/page_text.h"

namespace {

// Answers and refusals share row 58, below the experience line on row 56.
constexpr int kPromptRow = 58;
constexpr int kPromptColumn = 2;
constexpr int kAttributeColumn = 2;
constexpr int kSkillColumn = 25;

// The refusal stays until a key is pressed; that key is left queued, so it becomes the first
// character of the next answer.
void ShowRefusal(const std::string& text) {
  SetColour(kHeadingColour, kPageBackground);
  PrintAt(kPromptRow, kPromptColumn, text, false);
  WaitKey();
  BlankLine(kPromptRow, kPromptColumn);
}

}  // namespace

// The numbers printed here are the ones the prompt accepts: attributes from 1 to kAttributeCount,
// then skills continuing from kAttributeCount + 1, so with three attributes the first skill would
// be number 4.
void DrawImprovementScreen() {
  SetColour(kHeadingColour, kPageBackground);
  PrintCentered(2, "Improve Chracter");
  PrintAt(6, kAttributeColumn, "Attributes", true);
  PrintAt(8, kAttributeColumn, "1000 xp required", true);

  SetColour(kTextColour, kPageBackground);
  int row = 10;
  // Each attribute takes a row pair starting at row 10, and its value comes through the table's
  // pointer to member.
  for (int n = 1; n <= kAttributeCount; ++n) {
    PrintAt(row, kAttributeColumn, std::to_string(n) + " " + kAttributes[n - 1].label, false);
    PrintNumber(hero.*kAttributes[n - 1].value, true);
    row += 2;
  }
  PrintAt(24, kAttributeColumn, "Max HP = str + end", true);

  SetColour(kHeadingColour, kPageBackground);
  PrintAt(6, kSkillColumn, "Skills (required xp) (attr base)", true);
  SetColour(kTextColour, kPageBackground);
  row = 8;
  for (int skill = 0; skill < kSkillCount; ++skill) {
    // Each skill's number and its price use the same n the player types, so ImprovementPrice sees
    // exactly what ImproveStatistic will later be asked for.
    const int n = kAttributeCount + 1 + skill;
    PrintAt(row, kSkillColumn,
            std::to_string(n) + " (" + std::to_string(ImprovementPrice(n)) + ") (" +
                kSkillInfo[skill].baseName + ") " + kSkillInfo[skill].label,
            false);
    PrintNumber(hero.skills[skill], true);
    row += 2;
  }

  SetColour(kHeadingColour, kPageBackground);
  PrintCentered(52, "Enter number of stat to improve. Q to quit.");
  // The trailing blanks wipe the digits of a longer earlier amount.
  SetColour(kTextColour, kPageBackground);
  PrintAt(56, kAttributeColumn, "Available Experience:", false);
  PrintNumber(hero.experience, false);
  PrintText(std::string(40, ' '), false);
}

// The screen is cleared once; after that it is only redrawn over itself, after a successful
// improvement.
void ImproveCharacter() {
  ClearScreen();
  DrawImprovementScreen();
  std::string typed;
  do {
    SetColour(kTextColour, kPageBackground);
    MoveCursor(kPromptRow, kPromptColumn);
    typed = ReadLine("Enter number of stat to improve", true);
    BlankLine(kPromptRow, kPromptColumn);
    // An empty answer skips the rest of the pass, and since it is not "Q" the loop asks again.
    if (typed.empty()) continue;
    // Every non-empty answer, "Q" included, goes to ApplySecretWord before it is read as a number.
    ApplySecretWord(typed);
    std::string refusal;
    // A result of 1 means the improvement went through, so the page is redrawn to show the new
    // value and the remaining experience; any other result shows the refusal text, if one was
    // given.
    if (ImproveStatistic(LeadingNumber(typed), refusal) == 1) {
      DrawImprovementScreen();
    } else if (!refusal.empty()) {
      ShowRefusal(refusal);
    }
  } while (typed != "Q" && typed != "q");
  ClearScreen();
}
