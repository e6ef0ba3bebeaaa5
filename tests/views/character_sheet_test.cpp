// The character sheet read back from the screen: labels, numbers, modifiers and colours.
#include "views/character_sheet.h"

#include <gtest/gtest.h>

#include "core/records.h"
#include "support/screen_fixture.h"
#include "support/screen_text.h"

namespace {

class CharacterSheetTest : public ScreenTest {
 protected:
  // The sheet is drawn once here and each test only reads it back. Every other field keeps the
  // zero that ResetGameState gave it.
  void SetUp() override {
    ScreenTest::SetUp();
    hero.strength = 75;
    hero.endurance = 80;
    // The modifiers mix zero, positive, negative and two-digit values to check how each is
    // printed.
    hero.enduranceMod = -3;
    hero.dexterity = 100;
    hero.dexterityMod = 12;
    hero.agility = 61;
    hero.intelligence = 99;
    hero.vision = 4;
    hero.recovery = 30;
    hero.maxHp = 152;
    // A negative current HP checks that the minus sign is printed.
    hero.hp = -4;
    hero.experience = 0;
    hero.totalExperience = 1234;
    hero.toHitMod = 0;
    hero.damageMod = 5;
    hero.defenseMod = -3;
    hero.armorMod = 10;
    hero.magicAttackMod = -12;
    hero.magicDefenseMod = 7;
    for (int skill = 0; skill < kSkillCount; ++skill) hero.skills[skill] = 30 + skill;
    hero.skillMods[kDodgeSkill] = -2;
    hero.skillMods[kEvaluateSkill] = 15;
    ShowCharacterSheet();
  }
};

TEST_F(CharacterSheetTest, LeftColumnShowsAttributesModifiersAndTotals) {
  const struct {
    int row;
    const char* text;
  } lines[] = {
      {6, "Attributes (Modifier)"}, {8, "Strength: 75 (+0)"},  {10, "Endurance: 80 (-3)"},
      {12, "Dexterity: 100 (+12)"}, {14, "Agility: 61 (+0)"},  {16, "Intelligence: 99 (+0)"},
      {18, "Vision: 4 (+0)"},       {20, "Recovery: 30 (+0)"}, {24, "To-Hit mod: +0"},
      {26, "Damage mod: +5"},       {28, "Defense mod:-3"},    {30, "Armor mod: +10"},
      {32, "Magic Att mod:-12"},    {34, "Magic Def mod: +7"}, {38, "Max HP: 152"},
      {40, "Current HP:-4"},        {42, "Experience: 0"},     {44, "Total Exp: 1234"},
  };
  for (const auto& line : lines) {
    // Text starts in column 2 after a blank. A positive or zero number gets a space and "+" after
    // the colon ("Damage mod: +5"). A negative one takes that space for its minus ("Defense
    // mod:-3", "Current HP:-4").
    EXPECT_EQ(ScreenRow(line.row, 1, 29), std::string(" ") + line.text) << "row " << line.row;
  }
  // Headings are yellow and value lines white.
  EXPECT_EQ(ScreenForegroundAt(0, 6, 2), 0xFFFF00u);
  EXPECT_EQ(ScreenForegroundAt(0, 8, 2), 0xFFFFFFu);
  EXPECT_EQ(ScreenForegroundAt(0, 44, 2), 0xFFFFFFu);
}

TEST_F(CharacterSheetTest, RightColumnListsTheSkillsInRecordOrder) {
  const char* labels[kSkillCount] = {"Melee Combat:",  "Dodge:",        "Scan:",
                                     "Sword:",         "Axe:",          "Spear:",
                                     "Mace:",          "Flail:",        "Bow:",
                                     "Crossbow:",      "Shield:",       "Combat Awareness:",
                                     "Stealth:",       "Search:",       "Disarm Trap:",
                                     "Picklock:",      "Read Ancient:", "Evalulate Magic Item:",
                                     "Use Magic Item:"};
  EXPECT_EQ(ScreenRow(6, 30), "Skills (Modifier)");
  EXPECT_EQ(ScreenForegroundAt(0, 6, 30), 0xFFFF00u);
  for (int skill = 0; skill < kSkillCount; ++skill) {
    // Only Dodge and Evaluate Magic Item were given modifiers. Every other skill shows the +0 left
    // by the zeroed record.
    const std::string modifier = skill == kDodgeSkill      ? "-2"
                                 : skill == kEvaluateSkill ? "+15"
                                                           : "+0";
    // Skill n is on row 8 + 2n from column 30 and shows 30 + n. For example, Use Magic Item (n =
    // 18) is on row 44 as "Use Magic Item: 48 (+0)".
    EXPECT_EQ(ScreenRow(8 + 2 * skill, 30), std::string(labels[skill]) + " " +
                                                std::to_string(30 + skill) + " (" + modifier + ")");
    EXPECT_EQ(ScreenForegroundAt(0, 8 + 2 * skill, 30), 0xFFFFFFu);
  }
}

}  // namespace
