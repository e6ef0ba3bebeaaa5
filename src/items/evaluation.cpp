// The evaluation check and what success reveals and grants.
#include "items/evaluation.h"

#include "character/derived.h"
#include "core/dice.h"
#include "items/catalogue.h"

std::string EvaluateItem(Item& item) {
  // Supplies, lights and ammunition have nothing to reveal; checking them would hand out
  // experience for nothing, again and again. What is known stays known without a check.
  if (!HasEvaluatedWord(item) || IsEvaluated(item) != 0) return "";
  int32_t difficulty = ItemLevel(item);
  // Evaluation truncates the skill, unlike the checks for using magic.
  const int skill = TruncatedSkillRating(kEvaluateSkill, hero.intelligenceMod);
  if (!SkillCheck(skill, difficulty)) return "Evaluation failed.";
  GrantExperience(difficulty);
  MarkEvaluated(item);
  return "";
}

void MarkEvaluated(Item& item) {
  SetEvaluatedWord(item);
  if (item.category == kNecklace || item.category == kRing) {
    GrantExperience(item.word[kJewelReward]);
    item.word[kJewelReward] = 0;  // the reward is paid once
  }
}
