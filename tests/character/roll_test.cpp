// Rolling a new character: the draw order, the derived numbers and the starting weapon and armor.
#include "character/roll.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/records.h"
#include "support/draws.h"
#include "support/fixtures.h"

namespace {

using RollTest = GameTest;

// Only one skill mod is set here, yet the checks further down expect every skill's mod to be zero
// after the roll.
TEST_F(RollTest, DrawsInOrderAndDerivesHitPointsAndExperience) {
  // Fields a roll must clear, and ones it must leave alone.
  hero.recoveryMod = 7;
  hero.visionMod = 3;
  hero.skillMods[kUseMagicSkill] = 5;
  hero.magicDefenseMod = -2;
  hero.dodging = 1;
  hero.pack[4].category = kScroll;

  // Each ScriptDraw gives the value wanted and its range. The queue must follow the order
  // RollCharacter draws in, so a reordered roll fails the value checks below.
  ScriptDraw(80, 50, 100);  // strength
  ScriptDraw(70, 50, 100);  // endurance
  ScriptDraw(90, 50, 100);  // dexterity
  ScriptDraw(60, 50, 100);  // agility
  ScriptDraw(55, 50, 100);  // intelligence
  ScriptDraw(3, 1, 5);      // vision
  ScriptDraw(42, 1, 50);    // recovery
  ScriptDraw(37, 1, 100);   // experience / 10
  ScriptDraw(25, 1, 100);   // coins
  // Each skill draws 1..its base attribute; the k-th skill gets the k-th value of its range.
  const int bases[kSkillCount] = {60, 60, 55, 90, 90, 90, 90, 90, 90, 90,
                                  60, 55, 60, 55, 90, 90, 55, 55, 55};
  // Skill k is scripted as k + 1, so skill 0 draws 1 from 1..60 and skill 18 draws 19 from 1..55;
  // every scripted value lies inside its range.
  for (int skill = 0; skill < kSkillCount; ++skill) ScriptDraw(skill + 1, 1, bases[skill]);

  RollCharacter();

  // Nothing scripted is left over, so the roll consumed every queued draw.
  EXPECT_EQ(ScriptedRealsLeft(), 0);
  EXPECT_EQ(hero.strength, 80);
  EXPECT_EQ(hero.endurance, 70);
  EXPECT_EQ(hero.dexterity, 90);
  EXPECT_EQ(hero.agility, 60);
  EXPECT_EQ(hero.intelligence, 55);
  EXPECT_EQ(hero.vision, 3);
  EXPECT_EQ(hero.recovery, 42);
  // 150 equals strength 80 plus endurance 70, and the hero starts with hp at that maximum.
  EXPECT_EQ(hero.maxHp, 150);
  EXPECT_EQ(hero.hp, 150);
  EXPECT_EQ(hero.coins, 25);
  // Both experience counters start at the same 395, which comes from the experience draw of 37.
  EXPECT_EQ(hero.experience, 395);
  EXPECT_EQ(hero.totalExperience, 395);
  for (int skill = 0; skill < kSkillCount; ++skill) {
    // Each skill ends 10 above its draw: skill 0 drew 1 and must read 11.
    EXPECT_EQ(hero.skills[skill], skill + 11) << "skill " << skill;
    EXPECT_EQ(hero.skillMods[skill], 0) << "skill " << skill;
  }
  EXPECT_EQ(hero.visionMod, 0);
  EXPECT_EQ(hero.magicDefenseMod, 0);
  EXPECT_EQ(hero.dodging, 0);
  // recoveryMod keeps the 7 set before the roll, and pack slot 4 keeps its scroll.
  EXPECT_EQ(hero.recoveryMod, 7);
  EXPECT_EQ(hero.pack[4].category, kScroll);
}

// One row of the weapon table: the family given the highest skill, the strength, and the item id
// and name expected back.
struct WeaponCase {
  Skill best;
  int strength;
  int id;
  const char* name;
};

// Within a family the weapon steps up with strength at the listed edges. For example, sword 64
// gives Small Sword, 65 Short Sword, 89 Rapier, 90 Scimitar and 100 Broadsword.
TEST_F(RollTest, StartingWeaponByBestSkillAndStrength) {
  const WeaponCase cases[] = {
      {kMeleeSkill, 50, 604, "Dagger"},           {kMeleeSkill, 59, 604, "Dagger"},
      {kMeleeSkill, 60, 605, "Longknife"},        {kMeleeSkill, 65, 602, "War Club"},
      {kMeleeSkill, 100, 602, "War Club"},        {kSwordSkill, 64, 606, "Small Sword"},
      {kSwordSkill, 65, 607, "Short Sword"},      {kSwordSkill, 89, 608, "Rapier"},
      {kSwordSkill, 90, 610, "Scimitar"},         {kSwordSkill, 100, 609, "Broadsword"},
      {kAxeSkill, 79, 624, "Hand-axe"},           {kAxeSkill, 80, 625, "Battle Axe"},
      {kAxeSkill, 100, 626, "Gothic Battle Axe"}, {kSpearSkill, 59, 617, "Quarter-staff"},
      {kSpearSkill, 69, 618, "Long Staff"},       {kSpearSkill, 70, 620, "Light Spear"},
      {kSpearSkill, 80, 619, "Polearm"},          {kSpearSkill, 90, 621, "Heavy Spear"},
      {kSpearSkill, 100, 622, "Trident"},         {kMaceSkill, 50, 630, "Small Mace"},
      {kMaceSkill, 60, 631, "Battle Mace"},       {kMaceSkill, 70, 632, "Spiked Mace"},
      {kMaceSkill, 99, 633, "Double-ball Mace"},  {kMaceSkill, 100, 634, "War Hammer"},
      {kFlailSkill, 59, 639, "Bull Whip"},        {kFlailSkill, 60, 636, "Ball Flail"},
      {kFlailSkill, 80, 637, "Spiked Flail"},     {kFlailSkill, 100, 638, "Morning Star"},
  };
  for (const WeaponCase& c : cases) {
    // Clearing every skill first stops the previous case's 41 from outranking this case's family.
    std::memset(hero.skills, 0, sizeof hero.skills);
    for (int skill : {kMeleeSkill, kSwordSkill, kAxeSkill, kSpearSkill, kMaceSkill, kFlailSkill}) {
      hero.skills[skill] = 40;
    }
    // 41 against 40 in the other five families makes c.best the only maximum.
    hero.skills[c.best] = 41;
    hero.strength = c.strength;
    std::string text;
    EXPECT_EQ(StartingWeaponKind(text), c.id) << c.name;
    EXPECT_EQ(text, c.name);
  }
}

// Melee and sword tie at 50, and melee, listed first, gives War Club at strength 70. Then sword
// and axe tie at 60 above melee, and sword gives Short Sword.
TEST_F(RollTest, TiedSkillsKeepTheEarlierFamily) {
  hero.strength = 70;
  std::string text;
  hero.skills[kMeleeSkill] = 50;
  hero.skills[kSwordSkill] = 50;
  EXPECT_EQ(StartingWeaponKind(text), 602);
  hero.skills[kSwordSkill] = 60;
  hero.skills[kAxeSkill] = 60;
  EXPECT_EQ(StartingWeaponKind(text), 607);
  // Skills outside the six families never choose one, however high.
  hero.skills[kBowSkill] = 200;
  EXPECT_EQ(StartingWeaponKind(text), 607);
}

// Armor depends on strength alone: 50..79 gives Leather, 80..99 Cuirboli, and 100 and up Ring.
TEST_F(RollTest, StartingArmorByStrength) {
  const struct {
    int strength;
    int id;
    const char* name;
  } cases[] = {{50, 701, "Leather Armor"},  {79, 701, "Leather Armor"}, {80, 702, "Cuirboli Armor"},
               {99, 702, "Cuirboli Armor"}, {100, 703, "Ring Armor"},   {150, 703, "Ring Armor"}};
  for (const auto& c : cases) {
    hero.strength = c.strength;
    std::string text;
    EXPECT_EQ(StartingArmorKind(text), c.id) << c.strength;
    EXPECT_EQ(text, c.name);
  }
}

// Strength 49 is below the lowest row of both tables, so each call returns 0 and writes nothing
// into text.
TEST_F(RollTest, BelowFiftyStrengthNothingFitsAndTheTextStays) {
  hero.strength = 49;
  std::string text = "before";
  EXPECT_EQ(StartingWeaponKind(text), 0);
  EXPECT_EQ(StartingArmorKind(text), 0);
  EXPECT_EQ(text, "before");
}

}  // namespace
