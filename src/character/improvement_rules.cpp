// What a typed statistic number buys, what it costs, and the secret words.
#include "character/improvement_rules.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "character/derived.h"
#include "character/statistic_tables.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/records.h"

namespace {

// Every attribute costs the same.
constexpr int kAttributePrice = 1000;
// Vision can be bought up to 20 and recovery up to 99.
constexpr int kVisionCap = 20;
constexpr int kRecoveryCap = 99;
// Skills start at screen number 8, just after the seven attributes.
constexpr int kFirstSkillNumber = kAttributeCount + 1;

// The skills in record order, numbered from 8 on the screen.
struct SkillOffer {
  int price;
  const char* refusal;
};

// The prices are in record order, matching kSkillInfo. Skill s is screen number 8 + s.
constexpr SkillOffer kSkillOffers[kSkillCount] = {
    {30, "Melee requires 30 xp to upgrade. Press any key."},
    {30, "Dodge requires 30 xp to upgrade. Press any key."},
    {40, "Scan requires 40 xp to upgrade. Press any key."},
    {40, "Sword requires 40 xp to upgrade. Press any key."},
    {60, "Axe requires 60 xp to upgrade. Press any key."},
    {40, "Spear requires 40 xp to upgrade. Press any key."},
    {30, "Mace requires 30 xp to upgrade. Press any key."},
    {60, "Flail requires 60 xp to upgrade. Press any key."},
    {50, "Bow requires 50 xp to upgrade. Press any key."},
    {30, "Crossbow requires 30 xp to upgrade. Press any key."},
    {40, "Shield requires 40 xp to upgrade. Press any key."},
    {30, "Combat Awareness requires 30 xp to upgrade. Press any key."},
    {50, "Stealth requires 50 xp to upgrade. Press any key."},
    {40, "Search requires 40 xp to upgrade. Press any key."},
    {50, "Disarm trap requires 50 xp to upgrade. Press any key."},
    {40, "Pick lock requires 40 xp to upgrade. Press any key."},
    {40, "Read ancient requires 40 xp to upgrade. Press any key."},
    {30, "Evaluate item requires 30 xp to upgrade. Press any key."},
    {60, "Use magic item requires 60 xp to upgrade. Press any key."},
};

// Attribute n of the screen: what else grows with it, and the cap it may not pass.
struct AttributeOffer {
  int32_t Character::*value;
  void (*grow)();  // run after the attribute rose; none for vision and recovery
  int cap;         // 0: no cap
  const char* capRefusal;
};

// The order matches kAttributes and screen numbers 1..7.
constexpr AttributeOffer kAttributeOffers[kAttributeCount] = {
    {&Character::strength, RecomputeMaxHp, 0, nullptr},
    {&Character::endurance, RecomputeMaxHp, 0, nullptr},
    {&Character::dexterity, RaiseDexteritySkills, 0, nullptr},
    {&Character::agility, RaiseAgilitySkills, 0, nullptr},
    {&Character::intelligence, RaiseIntelligenceSkills, 0, nullptr},
    {&Character::vision, nullptr, kVisionCap, "Vision is already at max amount."},
    {&Character::recovery, nullptr, kRecoveryCap, "Recovery is already at max amount."},
};

}  // namespace

int LeadingNumber(const std::string& text) {
  // The longest start that reads as a decimal number: a sign, digits and a fraction.
  size_t end = 0;
  // For example, "12abc" reads as 12, "7.5" reads as 7.5 and rounds to 8, "8.5" rounds to 8, and
  // ".5" rounds to 0.
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  }
  // Text with no number gives an empty prefix, which strtod reads as 0.
  const double value = std::strtod(text.substr(0, end).c_str(), nullptr);
  // Far outside the screen's numbers: nothing to buy, and no overflow in the rounding.
  if (!(value > -1e6 && value < 1e6)) return 0;
  return RoundHalfEven(value);
}

void ApplySecretWord(const std::string& text) {
  // Only an exact, case-sensitive match counts. Typing a word again switches its mode back.
  if (text == "zorbquintal") SetCheatMode(!CheatMode());
  if (text == "plovinrux") SetEggMode(!EggMode());
}

int ImprovementPrice(int n) {
  if (n >= 1 && n <= kAttributeCount) return kAttributePrice;
  // The skill numbers are 8..26.
  if (n >= kFirstSkillNumber && n < kFirstSkillNumber + kSkillCount) {
    return kSkillOffers[n - kFirstSkillNumber].price;
  }
  return 0;
}

int ImproveStatistic(int n, std::string& refusal) {
  // The refusal is cleared first, so an empty one always means n named nothing.
  refusal.clear();
  if (n >= 1 && n <= kAttributeCount) {
    // Experience is checked before the cap, so a capped attribute with under 1000 xp shows the
    // experience refusal.
    if (hero.experience < kAttributePrice) {
      refusal = "Attributes require at least 1000 xp to upgrade. Press any key.";
      return 0;
    }
    const AttributeOffer& offer = kAttributeOffers[n - 1];
    // A cap of 0 means no cap. Vision at 20 is refused and the experience stays untouched.
    if (offer.cap != 0 && hero.*offer.value >= offer.cap) {
      refusal = offer.capRefusal;
      return 0;
    }
    // The attribute rises before grow runs, so RecomputeMaxHp adds the new value. For example,
    // strength 60 to 61 raises maxHp by 1.
    hero.*offer.value += 1;
    if (offer.grow != nullptr) offer.grow();
    // Experience is taken only once the purchase has gone through.
    hero.experience -= kAttributePrice;
    return 1;
  }
  if (n >= kFirstSkillNumber && n < kFirstSkillNumber + kSkillCount) {
    const int skill = n - kFirstSkillNumber;
    const SkillOffer& offer = kSkillOffers[skill];
    if (hero.experience < offer.price) {
      refusal = offer.refusal;
      return 0;
    }
    // The gain follows SkillGain's bands. For example, a skill of 260 gains 1..20.
    hero.skills[skill] += SkillGain(hero.skills[skill]);
    hero.experience -= offer.price;
    return 1;
  }
  return 0;
}
