// The improvement screen driven by typed lines: the page, purchases, refusals and leaving.
#include "views/character_improvement.h"

#include <gtest/gtest.h>

#include <string>

#include "character/improvement_fixture.h"
#include "core/modes.h"
#include "core/records.h"
#include "platform/headless/headless.h"
#include "support/draws.h"
#include "support/screen_text.h"

namespace {

// The hero's starting values checked below come from ImprovementTest: strength 75, endurance 70,
// and skill n at 40 + n.
class ImprovementScreenTest : public ImprovementTest {
 protected:
  // Runs the screen until the typed keys run out, which ends the game where it stands.
  static void RunUntilKeysRunOut() { EXPECT_THROW(ImproveCharacter(), ProgramEnded); }
};

TEST_F(ImprovementScreenTest, PageListsAttributesSkillsPricesAndExperience) {
  hero.experience = 1234;
  DrawImprovementScreen();
  EXPECT_EQ(ScreenRow(2), std::string(31, ' ') + "Improve Chracter");
  EXPECT_EQ(ScreenRow(6, 2, 24), "Attributes");
  EXPECT_EQ(ScreenRow(8, 2, 24), "1000 xp required");
  const char* attributes[] = {"1 Strength: 75", "2 Endurance: 70",    "3 Dexterity: 60",
                              "4 Agility: 65",  "5 Intelligence: 80", "6 Vision: 3",
                              "7 Recovery: 20"};
  // Attributes are listed every second row from row 10, numbered 1..7, and every attribute shares
  // the one 1000 xp price shown on row 8.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ScreenRow(10 + 2 * i, 2, 24), attributes[i]);
  EXPECT_EQ(ScreenRow(24, 2, 24), "Max HP = str + end");
  EXPECT_EQ(ScreenRow(6, 25), "Skills (required xp) (attr base)");
  const char* skills[kSkillCount] = {
      "8 (30) (agl) Melee Combat:",    "9 (30) (agl) Dodge:",
      "10 (40) (intl) Scan:",          "11 (40) (dext) Sword:",
      "12 (60) (dext) Axe:",           "13 (40) (dext) Spear:",
      "14 (30) (dext) Mace:",          "15 (60) (dext) Flail:",
      "16 (50) (dext) Bow:",           "17 (30) (dext) Crossbow:",
      "18 (40) (agl) Shield:",         "19 (30) (intl) Combat Awareness:",
      "20 (50) (agl) Stealth:",        "21 (40) (intl) Search:",
      "22 (50) (dext) Disarm Trap:",   "23 (40) (dext) Picklock:",
      "24 (40) (intl) Read Ancient:",  "25 (30) (intl) Evalulate Magic Item:",
      "26 (60) (intl) Use Magic Item:"};
  // Skill n sits on row 8 + 2n from column 25, with the menu number n + 8. Its value is 40 + n, so
  // Use Magic Item (n = 18) is on row 44 showing 58.
  for (int skill = 0; skill < kSkillCount; ++skill) {
    EXPECT_EQ(ScreenRow(8 + 2 * skill, 25),
              std::string(skills[skill]) + " " + std::to_string(40 + skill));
  }
  EXPECT_EQ(ScreenRow(52), std::string(17, ' ') + "Enter number of stat to improve. Q to quit.");
  EXPECT_EQ(ScreenRow(56), " Available Experience: 1234");
  EXPECT_EQ(ScreenForegroundAt(0, 6, 25), 0xFFFF00u);
  EXPECT_EQ(ScreenForegroundAt(0, 8, 25), 0xFFFFFFu);
  EXPECT_EQ(ScreenForegroundAt(0, 52, 18), 0xFFFF00u);

  // A smaller amount drawn over a longer one leaves none of the old digits.
  hero.experience = 7;
  DrawImprovementScreen();
  EXPECT_EQ(ScreenRow(56), " Available Experience: 7");
}

TEST_F(ImprovementScreenTest, QuitsAtOnceOnEitherQ) {
  for (const char* quit : {"q\r", "Q\r"}) {
    HeadlessClearKeys();
    HeadlessType(quit);
    hero.experience = 5000;
    ImproveCharacter();
    EXPECT_EQ(HeadlessKeysLeft(), 0);
    // Quitting spends nothing, and the loop runs for both the lowercase and uppercase key.
    EXPECT_EQ(hero.experience, 5000);
    EXPECT_EQ(ScreenRow(2), "") << "the screen is cleared on the way out";
  }
}

// Trace from 1030 xp. "8" buys melee for 30, which leaves 1000, and the drawn 4 makes it 40 + 4 =
// 44. "3abc" buys dexterity for 1000, which leaves 0. "0", "27" and "sword" buy nothing. "1" is
// refused for lack of xp. The two words switch on the two modes checked at the end.
TEST_F(ImprovementScreenTest, PurchasesSecretWordsAndARefusalInOneVisit) {
  hero.experience = 1030;
  ScriptDraw(4, 1, 30);                              // melee's gain
  for (int i = 0; i < 9; ++i) ScriptDraw(2, 1, 30);  // the nine dexterity skills
  // The refusal's key press is kept: the "q" becomes the first character of the next line.
  HeadlessType("\rzorbquintal\r8\rplovinrux\r3abc\r0\r27\rsword\r1\rq\r");
  ImproveCharacter();
  // Ten draws were queued: one for melee and one for each of the nine dexterity skills. All being
  // used shows that a dexterity purchase raises each of those skills by its own draw.
  EXPECT_EQ(ScriptedRealsLeft(), 0);
  EXPECT_EQ(HeadlessKeysLeft(), 0);
  EXPECT_EQ(hero.skills[kMeleeSkill], 44);
  EXPECT_EQ(hero.dexterity, 61);
  // Sword starts at 40 + kSwordSkill and gains the drawn 2.
  EXPECT_EQ(hero.skills[kSwordSkill], 40 + kSwordSkill + 2);
  // Strength stays at 75 because the "1" came when only 0 xp was left.
  EXPECT_EQ(hero.strength, 75);
  EXPECT_EQ(hero.experience, 0);
  EXPECT_TRUE(CheatMode());
  EXPECT_TRUE(EggMode());
}

TEST_F(ImprovementScreenTest, APurchaseRedrawsTheAmountAndThePromptAsksAgain) {
  hero.experience = 1030;
  // Melee costs 30, so 1030 becomes 1000, and its gain is the scripted 4.
  ScriptDraw(4, 1, 30);
  HeadlessType("8\r");
  RunUntilKeysRunOut();
  EXPECT_EQ(ScreenRow(8, 25), "8 (30) (agl) Melee Combat: 44");
  EXPECT_EQ(ScreenRow(56), " Available Experience: 1000");
  EXPECT_EQ(ScreenRow(58), " Enter number of stat to improve?");
}

TEST_F(ImprovementScreenTest, RefusalWaitsOnThePromptRowInYellow) {
  // 999 is one short of the 1000 an attribute costs, so "2" (endurance) is refused and nothing
  // changes.
  hero.experience = 999;
  HeadlessType("2\r");
  RunUntilKeysRunOut();
  EXPECT_EQ(ScreenRow(58), " Attributes require at least 1000 xp to upgrade. Press any key.");
  EXPECT_EQ(ScreenForegroundAt(0, 58, 2), 0xFFFF00u);
  EXPECT_EQ(hero.endurance, 70);
  EXPECT_EQ(hero.experience, 999);
}

}  // namespace
