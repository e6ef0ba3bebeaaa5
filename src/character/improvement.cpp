// The improvement screen: the price list and the prompt that spends experience.
#include "character/improvement.h"

#include <cstdint>
#include <string>

#include "character/statistic_tables.h"
#include "core/records.h"
#include "presentation/screen.h"

namespace {

constexpr uint32_t kHeadingColour = 0xFFFF00;
constexpr uint32_t kTextColour = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr int kPromptRow = 58;
constexpr int kSkillColumn = 25;
// Blanks used to wipe the prompt row.
const std::string kBlankLine(79, ' ');

void ClearPromptRow() {
  MoveCursor(kPromptRow, 2);
  PrintText(kBlankLine, false);
}

// The refusal stays until a key is pressed; that key is left queued, so it becomes the first
// character of the next answer.
void ShowRefusal(const std::string& text) {
  MoveCursor(kPromptRow, 2);
  SetColour(kHeadingColour, kBlack);
  PrintText(text, false);
  WaitKey();
  ClearPromptRow();
}

}  // namespace

void DrawImprovementScreen() {
  SetColour(kHeadingColour, kBlack);
  PrintCentered(2, "Improve Chracter");
  MoveCursor(6, 2);
  PrintText("Attributes", true);
  MoveCursor(8, 2);
  PrintText("1000 xp required", true);

  SetColour(kTextColour, kBlack);
  int row = 10;
  // Attribute n sits on row 10 + 2(n - 1), rows 10..22. Its number is the one ImproveStatistic
  // takes.
  for (int n = 1; n <= kAttributeCount; ++n) {
    MoveCursor(row, 2);
    PrintText(std::to_string(n) + " " + kAttributes[n - 1].label, false);
    PrintNumber(hero.*kAttributes[n - 1].value, true);
    row += 2;
  }
  MoveCursor(24, 2);
  PrintText("Max HP = str + end", true);

  SetColour(kHeadingColour, kBlack);
  MoveCursor(6, kSkillColumn);
  PrintText("Skills (required xp) (attr base)", true);
  SetColour(kTextColour, kBlack);
  row = 8;
  // Skill s is listed as number 8 + s, from skill 0 as 8 to skill 18 as 26, on rows 8 to 44.
  for (int skill = 0; skill < kSkillCount; ++skill) {
    const int n = kAttributeCount + 1 + skill;
    MoveCursor(row, kSkillColumn);
    PrintText(std::to_string(n) + " (" + std::to_string(ImprovementPrice(n)) + ") (" +
                  kSkillInfo[skill].baseName + ") " + kSkillInfo[skill].label,
              false);
    PrintNumber(hero.skills[skill], true);
    row += 2;
  }

  SetColour(kHeadingColour, kBlack);
  PrintCentered(52, "Enter number of stat to improve. Q to quit.");
  // The trailing blanks wipe the digits of a longer earlier amount.
  SetColour(kTextColour, kBlack);
  MoveCursor(56, 2);
  PrintText("Available Experience:", false);
  // The amount ends without a newline, so the blanks that follow overwrite the rest of the row.
  PrintNumber(hero.experience, false);
  PrintText(std::string(40, ' '), false);
}

void ImproveCharacter() {
  ClearScreen();
  DrawImprovementScreen();
  std::string typed;
  do {
    SetColour(kTextColour, kBlack);
    MoveCursor(kPromptRow, 2);
    typed = ReadLine("Enter number of stat to improve", true);
    ClearPromptRow();
    // For an empty answer, continue jumps to the loop test, which fails, so the prompt repeats.
    if (typed.empty()) continue;
    // A secret word has no leading number. ImproveStatistic then returns 0 with an empty refusal,
    // so nothing is shown.
    ApplySecretWord(typed);
    std::string refusal;
    // After a purchase, the whole screen is redrawn in place to show the new values and
    // experience.
    if (ImproveStatistic(LeadingNumber(typed), refusal) == 1) {
      DrawImprovementScreen();
    } else if (!refusal.empty()) {
      ShowRefusal(refusal);
    }
  } while (typed != "Q" && typed != "q");
  ClearScreen();
}
