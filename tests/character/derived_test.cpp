// Maximum hit points and skill growth, which potions and worn magic items rely on.
#include "character/derived.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/records.h"
#include "support/draws.h"
#include "support/fixtures.h"

using DerivedTest = GameTest;

// maxHp = (70 - 4) + (60 + 2) = 128. The hp of 500 is above that maximum and is left unclamped.
TEST_F(DerivedTest, MaxHpIsStrengthAndEnduranceWithModsAndLeavesHp) {
  hero.strength = 70;
  hero.endurance = 60;
  hero.strengthMod = -4;
  hero.enduranceMod = 2;
  hero.hp = 500;
  RecomputeMaxHp();
  EXPECT_EQ(hero.maxHp, 128);
  EXPECT_EQ(hero.hp, 500);
}

// Below 750, SkillGain draws once and maps the draw to 1..top: top is 30 under 250, 20 under 500
// and 10 under 750. A draw of 0.999999 gives top, and 0.0 gives 1.
TEST_F(DerivedTest, SkillGainByBand) {
  struct Case {
    int skill, top;
  } cases[] = {{0, 30}, {249, 30}, {250, 20}, {499, 20}, {500, 10}, {749, 10}};
  for (const Case& c : cases) {
    ScriptRandomReals({0.999999});
    EXPECT_EQ(SkillGain(c.skill), c.top) << c.skill;
    ScriptRandomReals({0.0});
    EXPECT_EQ(SkillGain(c.skill), 1) << c.skill;
  }
  // From 750 up the gain is always 1, and no scripted draw is consumed.
  for (int skill : {750, 2000}) {
    EXPECT_EQ(SkillGain(skill), 1);
    EXPECT_EQ(ScriptedRealsLeft(), 0);
  }
}

TEST_F(DerivedTest, RaisesFollowTheirOrderOneDrawEach) {
  struct Case {
    void (*raise)();
    std::initializer_list<Skill> order;
  } cases[] = {
      {RaiseDexteritySkills,
       {kSwordSkill, kAxeSkill, kSpearSkill, kMaceSkill, kFlailSkill, kBowSkill, kCrossbowSkill,
        kDisarmSkill, kPicklockSkill}},
      {RaiseAgilitySkills, {kMeleeSkill, kDodgeSkill, kShieldSkill, kStealthSkill}},
      {RaiseIntelligenceSkills,
       {kAwarenessSkill, kSearchSkill, kReadAncientSkill, kEvaluateSkill, kUseMagicSkill,
        kScanSkill}},
  };
  for (const Case& c : cases) {
    for (int& skill : hero.skills) skill = 100;
    int gain = 1;
    for (Skill s : c.order) {
      (void)s;
      // Scripting gains 1, 2, 3... in order ties each skill to its position, so a raise that
      // visits skills out of order shows wrong gains.
      ScriptRandomReals({RealFor(gain++, 1, 30)});
    }
    c.raise();
    gain = 1;
    int raised = 0;
    for (Skill s : c.order) {
      EXPECT_EQ(hero.skills[s], 100 + gain++) << s;
      ++raised;
    }
    int changed = 0;
    for (int skill : hero.skills) changed += skill != 100;
    // Counting changed skills ensures that no skill outside the listed order moved.
    EXPECT_EQ(changed, raised);
  }
}
