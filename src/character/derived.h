// The values derived from the character's attributes: maximum hit points and skill growth.
#pragma once

#include <cstdint>

#include "core/records.h"

// maxHp := strength + endurance + their modifiers; the current hit points stay as they are.
void RecomputeMaxHp();
// A random increase for a skill, smaller the higher the skill already is.
int SkillGain(int skill);
// Raising an attribute raises the skills that rest on it, each by its own SkillGain.
void RaiseDexteritySkills();
void RaiseAgilitySkills();
void RaiseIntelligenceSkills();
// A skill as its checks rate it: a tenth of the skill, its modifier and one more modifier (most
// often that of the attribute the skill rests on), rounded half to even.
int SkillRating(Skill skill, int modifier);
// The same with the tenth truncated instead of rounded, as evaluating items and scanning
// monsters count it.
int TruncatedSkillRating(Skill skill, int modifier);
// Experience earned: both the unspent and the total experience grow by amount.
void GrantExperience(int amount);
