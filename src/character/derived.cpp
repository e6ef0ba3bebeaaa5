// Maximum hit points and the growth of skills when the attribute they rest on rises.
#include "character/derived.h"

#include "core/dice.h"
#include "core/random.h"
#include "core/records.h"

namespace {

// The skills resting on each attribute, in the order they grow (one draw each).
constexpr Skill kDexteritySkills[] = {kSwordSkill,    kAxeSkill,    kSpearSkill,
                                      kMaceSkill,     kFlailSkill,  kBowSkill,
                                      kCrossbowSkill, kDisarmSkill, kPicklockSkill};
constexpr Skill kAgilitySkills[] = {kMeleeSkill, kDodgeSkill, kShieldSkill, kStealthSkill};
constexpr Skill kIntelligenceSkills[] = {kAwarenessSkill, kSearchSkill,   kReadAncientSkill,
                                         kEvaluateSkill,  kUseMagicSkill, kScanSkill};

// Skill bands: below the limit a skill gains RandomRange(1, most); at 750 and above, 1.
struct GainBand {
  int below;
  int most;
};
constexpr GainBand kGainBands[] = {{250, 30}, {500, 20}, {750, 10}};

template <int N>
void RaiseSkills(const Skill (&skills)[N]) {
  for (Skill skill : skills) {
    const int gain = SkillGain(hero.skills[skill]);
    hero.skills[skill] += gain;
  }
}

}  // namespace

void RecomputeMaxHp() {
  hero.maxHp = hero.strength + hero.endurance + hero.strengthMod + hero.enduranceMod;
}

int SkillGain(int skill) {
  for (const GainBand& band : kGainBands) {
    if (skill < band.below) return RandomRange(1, band.most);
  }
  return 1;
}

void RaiseDexteritySkills() { RaiseSkills(kDexteritySkills); }
void RaiseAgilitySkills() { RaiseSkills(kAgilitySkills); }
void RaiseIntelligenceSkills() { RaiseSkills(kIntelligenceSkills); }

int SkillRating(Skill skill, int modifier) {
  return RoundHalfEven(hero.skills[skill] / 10.0 + hero.skillMods[skill] + modifier);
}

int TruncatedSkillRating(Skill skill, int modifier) {
  return hero.skills[skill] / 10 + hero.skillMods[skill] + modifier;
}

void GrantExperience(int amount) {
  hero.experience += amount;
  hero.totalExperience += amount;
}
