// A character ready to spend experience, with both secret-word modes off before and after.
#pragma once

#include "core/modes.h"
#include "core/records.h"
#include "support/screen_fixture.h"

class ImprovementTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    hero.strength = 75;
    hero.endurance = 70;
    hero.dexterity = 60;
    hero.agility = 65;
    hero.intelligence = 80;
    hero.vision = 3;
    hero.recovery = 20;
    hero.maxHp = 145;
    hero.hp = 100;
    for (int skill = 0; skill < kSkillCount; ++skill) hero.skills[skill] = 40 + skill;
  }
  void TearDown() override { ResetModes(); }
};
