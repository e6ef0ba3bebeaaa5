// Spending experience: prices, refusals, caps, the typed number and the secret words.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "character/improvement_rules.h"
#include "core/modes.h"
#include "core/records.h"
#include "improvement_fixture.h"
#include "support/draws.h"

namespace {

// Reads the leading number and rounds halves to even: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0.
// Text with no number and the value too large for an int both give 0.
TEST_F(ImprovementTest, LeadingNumberReadsTheStartAndRoundsHalfToEven) {
  const struct {
    const char* text;
    int n;
  } cases[] = {{"3abc", 3}, {"abc", 0}, {"0", 0},
               {"27", 27},  {"26", 26}, {"", 0},
               {"q", 0},    {"2.5", 2}, {"3.5", 4},
               {"7.5", 8},  {"8.5", 8}, {"0.5", 0},
               {"-3", -3},

               {".", 0},    {"-", 0},   {"99999999999999999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.n) << '"' << c.text << '"';
}

// Statistic 1 is strength. The 1000 comes out of experience only, with totalExperience untouched.
// maxHp is recomputed to 76 + 70 = 146 while hp stays 100.
TEST_F(ImprovementTest, AttributeCostsExactlyAThousand) {
  hero.experience = 1000;
  hero.totalExperience = 1500;
  std::string refusal;
  EXPECT_EQ(ImproveStatistic(1, refusal), 1);
  EXPECT_EQ(refusal, "");
  EXPECT_EQ(hero.strength, 76);
  EXPECT_EQ(hero.maxHp, 146);  // strength + endurance
  EXPECT_EQ(hero.hp, 100);
  EXPECT_EQ(hero.experience, 0);
  EXPECT_EQ(hero.totalExperience, 1500);
}

// Numbers 1 to 7 are all refused at 999 with the same message. memcmp confirms the character is
// unchanged byte for byte.
TEST_F(ImprovementTest, EveryAttributeIsRefusedBelowAThousand) {
  hero.experience = 999;
  const Character before = hero;
  for (int n = 1; n <= 7; ++n) {
    std::string refusal;
    EXPECT_EQ(ImproveStatistic(n, refusal), 0);
    EXPECT_EQ(refusal, "Attributes require at least 1000 xp to upgrade. Press any key.");
  }
  EXPECT_EQ(std::memcmp(&before, &hero, sizeof hero), 0);
}

// Vision stops at 20 and recovery at 99. A refusal at the cap costs nothing, while one step below
// the cap raises it and charges 1000 each, taking experience from 5000 to 3000.
TEST_F(ImprovementTest, VisionAndRecoveryCapsCostNothing) {
  hero.experience = 5000;
  hero.vision = 20;
  hero.recovery = 99;
  std::string refusal;
  EXPECT_EQ(ImproveStatistic(6, refusal), 0);
  EXPECT_EQ(refusal, "Vision is already at max amount.");
  EXPECT_EQ(ImproveStatistic(7, refusal), 0);
  EXPECT_EQ(refusal, "Recovery is already at max amount.");
  EXPECT_EQ(hero.vision, 20);
  EXPECT_EQ(hero.recovery, 99);
  EXPECT_EQ(hero.experience, 5000);

  hero.vision = 19;
  hero.recovery = 98;
  EXPECT_EQ(ImproveStatistic(6, refusal), 1);
  EXPECT_EQ(ImproveStatistic(7, refusal), 1);
  EXPECT_EQ(hero.vision, 20);
  EXPECT_EQ(hero.recovery, 99);
  EXPECT_EQ(hero.experience, 3000);
}

TEST_F(ImprovementTest, DexterityRaisesTheDexteritySkills) {
  hero.experience = 1000;
  // The nine dexterity skills each take one scripted draw of 5 in 1..30, and all nine draws must
  // be used.
  for (int i = 0; i < 9; ++i) ScriptDraw(5, 1, 30);
  std::string refusal;
  EXPECT_EQ(ImproveStatistic(LeadingNumber("3abc"), refusal), 1);
  EXPECT_EQ(ScriptedRealsLeft(), 0);
  EXPECT_EQ(hero.dexterity, 61);
  EXPECT_EQ(hero.skills[kSwordSkill], 40 + kSwordSkill + 5);
  EXPECT_EQ(hero.skills[kPicklockSkill], 40 + kPicklockSkill + 5);
  // The fixture set skill i to 40 + i, so the expected 40 shows that melee is skill 0 and is left
  // alone.
  EXPECT_EQ(hero.skills[kMeleeSkill], 40);
  EXPECT_EQ(hero.experience, 0);
}

// Numbers that are not 1 to 26, including text read as 0, return 0 and leave refusal empty rather
// than keeping "stale".
TEST_F(ImprovementTest, NumbersThatNameNothingDoNothing) {
  hero.experience = 5000;
  const Character before = hero;
  for (const char* text : {"0", "27", "abc", "-3", "Q", "q", "100"}) {
    std::string refusal = "stale";
    EXPECT_EQ(ImproveStatistic(LeadingNumber(text), refusal), 0) << text;
    EXPECT_EQ(refusal, "") << text;
  }
  EXPECT_EQ(std::memcmp(&before, &hero, sizeof hero), 0);
}

TEST_F(ImprovementTest, EachSkillHasItsPriceAndRefusal) {
  const struct {
    int n;
    Skill skill;
    int price;
    const char* refusal;
  } offers[] = {
      {8, kMeleeSkill, 30, "Melee requires 30 xp to upgrade. Press any key."},
      {9, kDodgeSkill, 30, "Dodge requires 30 xp to upgrade. Press any key."},
      {10, kScanSkill, 40, "Scan requires 40 xp to upgrade. Press any key."},
      {11, kSwordSkill, 40, "Sword requires 40 xp to upgrade. Press any key."},
      {12, kAxeSkill, 60, "Axe requires 60 xp to upgrade. Press any key."},
      {13, kSpearSkill, 40, "Spear requires 40 xp to upgrade. Press any key."},
      {14, kMaceSkill, 30, "Mace requires 30 xp to upgrade. Press any key."},
      {15, kFlailSkill, 60, "Flail requires 60 xp to upgrade. Press any key."},
      {16, kBowSkill, 50, "Bow requires 50 xp to upgrade. Press any key."},
      {17, kCrossbowSkill, 30, "Crossbow requires 30 xp to upgrade. Press any key."},
      {18, kShieldSkill, 40, "Shield requires 40 xp to upgrade. Press any key."},
      {19, kAwarenessSkill, 30, "Combat Awareness requires 30 xp to upgrade. Press any key."},
      {20, kStealthSkill, 50, "Stealth requires 50 xp to upgrade. Press any key."},
      {21, kSearchSkill, 40, "Search requires 40 xp to upgrade. Press any key."},
      {22, kDisarmSkill, 50, "Disarm trap requires 50 xp to upgrade. Press any key."},
      {23, kPicklockSkill, 40, "Pick lock requires 40 xp to upgrade. Press any key."},
      {24, kReadAncientSkill, 40, "Read ancient requires 40 xp to upgrade. Press any key."},
      {25, kEvaluateSkill, 30, "Evaluate item requires 30 xp to upgrade. Press any key."},
      {26, kUseMagicSkill, 60, "Use magic item requires 60 xp to upgrade. Press any key."},
  };
  // Entries 8 to 26 each name one skill. One experience point below the price is refused with no
  // charge, and exactly the price buys one gain and spends all of it.
  for (const auto& offer : offers) {
    hero.experience = offer.price - 1;
    const int skillBefore = hero.skills[offer.skill];
    std::string refusal;
    EXPECT_EQ(ImproveStatistic(offer.n, refusal), 0) << offer.n;
    EXPECT_EQ(refusal, offer.refusal);
    EXPECT_EQ(hero.experience, offer.price - 1);

    // Exactly the price buys one SkillGain (a skill below 250 gains 1..30) and leaves nothing.
    hero.experience = offer.price;
    ScriptDraw(7, 1, 30);
    EXPECT_EQ(ImproveStatistic(offer.n, refusal), 1) << offer.n;
    EXPECT_EQ(hero.skills[offer.skill], skillBefore + 7) << offer.n;
    EXPECT_EQ(hero.experience, 0) << offer.n;
  }
}

// A word switches its mode only when it matches exactly; case changes, a trailing space or a
// missing letter do nothing. Entering a word again turns its mode back off.
TEST_F(ImprovementTest, SecretWordsMustMatchExactlyAndToggle) {
  ApplySecretWord("zorbquintal");
  EXPECT_TRUE(CheatMode());
  EXPECT_FALSE(EggMode());
  for (const char* near : {"ZORBQUINTAL", "zorbquintal ", "zorbquinta", "Plovinrux"}) {
    ApplySecretWord(near);
  }
  EXPECT_TRUE(CheatMode());
  EXPECT_FALSE(EggMode());
  ApplySecretWord("plovinrux");
  EXPECT_TRUE(EggMode());
  ApplySecretWord("zorbquintal");
  ApplySecretWord("plovinrux");
  EXPECT_FALSE(CheatMode());
  EXPECT_FALSE(EggMode());
}

}  // namespace
