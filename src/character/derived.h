// The values derived from the character's attributes: maximum hit points and skill growth.
#pragma once

#include <cstdint>

// maxHp := strength + endurance + their modifiers; the current hit points stay as they are.
void RecomputeMaxHp();
// A random increase for a skill, smaller the higher the skill already is.
int SkillGain(int skill);
// Raising an attribute raises the skills that rest on it, each by its own SkillGain.
void RaiseDexteritySkills();
void RaiseAgilitySkills();
void RaiseIntelligenceSkills();
// Experience earned: both the unspent and the total experience grow by amount.
void GrantExperience(int amount);
