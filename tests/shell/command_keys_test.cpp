// The shell's keys in the command loop: stairs, cheats, toggles, volume, saving and loading.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "audio/sound.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/records.h"
#include "presentation/messages.h"
#include "recording_format/recording_format.h"
#include "saves/save_files.h"
#include "saves/save_load.h"
#include "support/fixtures.h"
#include "support/levels.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

class CommandKeysTest : public GameTest {
 protected:
  // StartOnOpenLevel(2, 2) puts the hero on the up staircase. A strength of 50 is the base that
  // the strength cheat's expected 60 starts from.
  void SetUp() override {
    GameTest::SetUp();
    StartOnOpenLevel(2, 2);  // on the up staircase
    hero.strength = hero.endurance = 50;
  }
  void FindAllTreasures() {
    hero.foundCrown = hero.foundRedOrb = hero.foundBlueOrb = 1;
    hero.foundGreenOrb = hero.foundYellowOrb = hero.foundWhiteOrb = 1;
  }
};

TEST_F(CommandKeysTest, ClimbingIsBarredWithoutAllSixTreasures) {
  // At depth 1 climbing is refused outright: the depth stays and timesLeft[0] does not count.
  PlayKeys({"<"});
  EXPECT_EQ(MessageLine(0), "The way is magically barred.");
  EXPECT_EQ(level.depth, 1);
  EXPECT_EQ(level.timesLeft[0], 0);

  // Across these tests, going from depth d to another depth raises timesLeft[d - 1] by one.
  // Climbing from 6 to 5 therefore gives timesLeft[5] == 1, and the hero lands on the new level's
  // up stairs.
  level.depth = 6;
  FindAllTreasures();
  hero.foundWhiteOrb = 0;  // five of six: barred, and still climbs
  PlayKeys({"<"});
  EXPECT_TRUE(LogHas("The way is magically barred."));
  EXPECT_EQ(level.depth, 5);
  EXPECT_EQ(level.timesLeft[5], 1);
  EXPECT_EQ(hero.x, level.upStairsX);
  EXPECT_EQ(hero.y, level.upStairsY);
}

TEST_F(CommandKeysTest, AllSixTreasuresWinAtAnyUpStaircase) {
  level.depth = 9;
  FindAllTreasures();
  // PlayKeys returns true once the game ends. The "x" and "more" keys answer the victory screen.
  EXPECT_TRUE(PlayKeys({"<", "x", "more"}));
  EXPECT_EQ(level.depth, 9);
}

TEST_F(CommandKeysTest, DescendingNeedsTheDownStaircaseAndNotTheLastDepth) {
  PlayKeys({">"});
  EXPECT_EQ(level.depth, 1);  // not on the down staircase
  hero.x = level.downStairsX;
  hero.y = level.downStairsY;
  PlayKeys({">"});
  EXPECT_EQ(level.depth, 2);
  EXPECT_EQ(level.timesLeft[0], 1);

  // Depth 25 is the deepest level, so ">" on the down staircase at (77, 77) changes nothing and
  // counts nothing.
  StartOnOpenLevel(77, 77);
  level.depth = 25;
  PlayKeys({">"});
  EXPECT_EQ(level.depth, 25);
  EXPECT_EQ(level.timesLeft[24], 0);
}

// A slot counts as holding an item when its category is not kNoItem.
int FloorItems() {
  int items = 0;
  for (const Item& item : level.floorItems) items += item.category != kNoItem ? 1 : 0;
  return items;
}

// A monster slot with kind 0 is empty.
int LivingMonsters() {
  int monsters = 0;
  for (const Monster& monster : level.monsters) monsters += monster.kind != 0 ? 1 : 0;
  return monsters;
}

TEST_F(CommandKeysTest, CheatKeysNeedCheatMode) {
  level.depth = 3;
  hero.hp = 10;
  PlaceMonster(1, 2001, 60, 60, 5);
  PlaceMonster(8, 2030, 70, 20, 5);
  // Without cheat mode these six keys leave the depth, health, strength, monsters, items and
  // message line as they were.
  PlayKeys({"1", "2", "3", "4", "5", "6"});
  EXPECT_EQ(level.depth, 3);
  EXPECT_EQ(hero.hp, 10);
  EXPECT_EQ(hero.strength, 50);
  EXPECT_EQ(LivingMonsters(), 2);
  EXPECT_EQ(FloorItems(), 0);
  EXPECT_EQ(MessageLine(0), "");

  SetCheatMode(true);
  PlayKeys({"4"});
  EXPECT_EQ(hero.hp, hero.maxHp);
  EXPECT_TRUE(LogHas("Full health."));
  PlayKeys({"6"});
  EXPECT_EQ(hero.strength, 60);
  EXPECT_EQ(hero.maxHp, 110);
  // Going from depth 3 to 4 counts timesLeft[2], and going back from 4 to 3 counts timesLeft[3],
  // following the d - 1 rule above.
  PlayKeys({"1"});
  EXPECT_EQ(level.depth, 4);
  EXPECT_EQ(level.timesLeft[2], 1);
  EXPECT_TRUE(LogHas("Next level."));
  PlayKeys({"2"});
  EXPECT_EQ(level.depth, 3);
  EXPECT_EQ(level.timesLeft[3], 1);
  const int itemsBefore = FloorItems();
  PlayKeys({"5"});
  EXPECT_TRUE(LogHas("Restocking dungeon."));
  EXPECT_GT(FloorItems(), itemsBefore);
  ASSERT_GT(LivingMonsters(), 0) << "the new level has its monsters";
  PlayKeys({"3"});
  EXPECT_TRUE(LogHas("Monsters killed."));
  EXPECT_EQ(LivingMonsters(), 0);

  // The cheats stop at the bounds: "1" does nothing at depth 25 and "2" does nothing at depth 1.
  level.depth = 25;
  PlayKeys({"1"});
  EXPECT_EQ(level.depth, 25);
  level.depth = 1;
  PlayKeys({"2"});
  EXPECT_EQ(level.depth, 1);
}

TEST_F(CommandKeysTest, LowerCaseQDoesNothingAndUpperCaseQEnds) {
  EXPECT_FALSE(PlayKeys({"q"}));
  EXPECT_TRUE(PlayKeys({"Q", "q"}));
}

TEST_F(CommandKeysTest, TogglesAndTheVolumeStayInRange) {
  PlayKeys({"d", "H"});
  EXPECT_EQ(hero.dodging, 1);
  EXPECT_EQ(level.healthBars, 0);
  PlayKeys({"S"});
  EXPECT_FALSE(SoundOn());
  EXPECT_EQ(MessageLine(0), "Sound off.");
  PlayKeys({"S"});
  EXPECT_TRUE(SoundOn());
  EXPECT_EQ(MessageLine(0), "Sound on.");

  // The volume stays within 0 to 256. Each step that would leave that range stops at the bound.
  SetMusicVolume(255);
  PlayKeys({"+"});
  EXPECT_EQ(MusicVolume(), 256);
  PlayKeys({"+"});
  EXPECT_EQ(MusicVolume(), 256);
  SetMusicVolume(1);
  PlayKeys({"-"});
  EXPECT_EQ(MusicVolume(), 0);
  PlayKeys({"-"});
  EXPECT_EQ(MusicVolume(), 0);
}

class SavingKeysTest : public CommandKeysTest {
 protected:
  void SetUp() override {
    CommandKeysTest::SetUp();
    // Save files are written into a temporary folder, left again in TearDown.
    folder = EnterTempFolder();
  }
  void TearDown() override { LeaveTempFolder(folder); }
  TempFolder folder;
};

// Checks rows 1 through kTextRows. Row 0 is not searched.
bool ScreenShows(const std::string& text) {
  for (int row = 1; row <= kTextRows; ++row) {
    if (ScreenRow(row).find(text) != std::string::npos) return true;
  }
  return false;
}

// Every key of the help page on the play screen, from (40, 40) on an open level at depth 1 (up
// stairs at (2, 2), down stairs at (77, 77)), with what it shows and what it changes.
struct PlayScreenKey {
  std::vector<std::string> keys;
  void (*arrange)();  // the state the key needs beyond the open level; null for none
  const char* shown;  // text on the screen afterwards; "" for none
  bool (*changed)();  // true once the key's record has changed; null: the records stay as they are
  bool ends = false;  // the game ends
};

bool HeroAt(int x, int y) { return hero.x == x && hero.y == y; }

// Every row starts from (40, 40). The arrow keys step one cell, Home, PageUp, End and PageDown
// step diagonally, and "+" and "-" move the volume by 2 from the 100 set in the test.
const PlayScreenKey kPlayScreenKeys[] = {
    {{kKeyUp}, nullptr, "", [] { return HeroAt(40, 39); }},
    {{kKeyDown}, nullptr, "", [] { return HeroAt(40, 41); }},
    {{kKeyLeft}, nullptr, "", [] { return HeroAt(39, 40); }},
    {{kKeyRight}, nullptr, "", [] { return HeroAt(41, 40); }},
    {{kKeyHome}, nullptr, "", [] { return HeroAt(39, 39); }},
    {{kKeyPageUp}, nullptr, "", [] { return HeroAt(41, 39); }},
    {{kKeyEnd}, nullptr, "", [] { return HeroAt(39, 41); }},
    {{kKeyPageDown}, nullptr, "", [] { return HeroAt(41, 41); }},
    {{kKeyEscape}, nullptr, "", nullptr},
    {{"+"}, nullptr, "", [] { return MusicVolume() == 102; }},
    {{"-"}, nullptr, "", [] { return MusicVolume() == 98; }},
    {{"<"},
     [] {
       // Going from depth 2 to 1 while standing on the up staircase at (2, 2).
       level.depth = 2;
       hero.x = hero.y = 2;
     },
     "",
     [] { return level.depth == 1 && level.timesLeft[1] == 1; }},
    {{">"},
     [] { hero.x = hero.y = 77; },
     "",
     [] { return level.depth == 2 && level.timesLeft[0] == 1; }},
    {{"?"}, nullptr, "Murkhollow Commands", nullptr},
    {{"b"}, nullptr, "Which direction? (Arrow keys)", nullptr},
    {{"c"},
     [] {
       PlaceMonster(1, 2001, 42, 40, 5).scanDifficulty = 1;
       hero.skills[kScanSkill] = 100;
     },
     "Successfully scanned",
     [] { return level.monsters[0].scanned == 1; }},
    {{"d"}, nullptr, "", [] { return hero.dodging == 1; }},
    {{"g"},
     [] {
       level.floorItems[Cell(40, 40)].category = kWeapon;
       std::strcpy(level.floorItems[Cell(40, 40)].name, "Club");
     },
     "",
     [] {
       return hero.pack[0].category == kWeapon && level.floorItems[Cell(40, 40)].category == 0;
     }},
    {{"i"}, nullptr, "Inventory for", nullptr},
    {{"o"}, nullptr, "Which direction? (Arrow keys)", nullptr},
    {{"p"}, nullptr, "Character Stats", nullptr},
    {{"s"},
     [] {
       level.traps[Cell(41, 40)][kTrapPresent] = 1;
       level.traps[Cell(41, 40)][kTrapDifficulty] = 1;
       level.visible[Cell(41, 40)] = 1;
       hero.skills[kSearchSkill] = 100;
     },
     "You found a trap.",
     [] { return level.traps[Cell(41, 40)][kTrapFound] == 1; }},
    {{"t"}, nullptr, "Not holding a projectile weapon or no ammo.", nullptr},
    {{"v"}, nullptr, "Improve Chracter", nullptr},
    {{"z"}, nullptr, "Not holding a wand.", nullptr},
    {{"x"}, nullptr, "Current Map of Dungeon Level 1", nullptr},
    {{"D"}, nullptr, "No traps found.", nullptr},
    {{"H"}, nullptr, "", [] { return level.healthBars == 0; }},
    {{"Q", "q"}, nullptr, "", nullptr, true},  // the "q" is left over
    {{"R"}, nullptr, "Could not load save game.", nullptr},
    {{"S"}, nullptr, "Sound off.", [] { return !SoundOn(); }},
    {{"W"}, nullptr, "Game saved.", [] { return FileExists(kCharacterFile); }},
};

TEST_F(SavingKeysTest, EachKeyOfTheHelpPageDoesWhatItSays) {
  for (const PlayScreenKey& row : kPlayScreenKeys) {
    SCOPED_TRACE(row.keys[0]);
    // Removing both save files means "R" finds nothing to load, and "W" can be seen through the
    // character file appearing.
    std::filesystem::remove(kLevelFile);
    std::filesystem::remove(kCharacterFile);
    StartTestAfresh();
    StartOnOpenLevel(40, 40);
    SetMusicVolume(100);
    SetSoundOn(true);
    if (row.arrange != nullptr) row.arrange();
    const RecordsDigest before = DigestOfRecords();
    EXPECT_EQ(PlayKeys(row.keys), row.ends);
    // An empty shown string means nothing is checked on the screen.
    if (*row.shown != '\0') {
      EXPECT_TRUE(ScreenShows(row.shown)) << row.shown;
    }
    if (row.changed != nullptr) {
      EXPECT_TRUE(row.changed());
    } else if (!row.ends) {
      EXPECT_TRUE(DigestOfRecords() == before) << "the records changed";
    }
  }
}

TEST_F(SavingKeysTest, SaveAndLoadDuringPlay) {
  // Loading fails before anything has been saved.
  PlayKeys({"R"});
  EXPECT_EQ(MessageLine(0), "Could not load save game.");
  PlayKeys({"W"});
  EXPECT_EQ(MessageLine(0), "Game saved.");
  hero.hp = 3;
  PlayKeys({"R"});
  // The load brings back the hit points saved by "W", undoing the change to 3.
  EXPECT_EQ(hero.hp, 100);
}

// The save is written before the seed and the keys, then loaded into a fresh game and played again
// with the same seed 99. The two runs must match byte for byte. That holds only if saving and
// loading keep every byte that play depends on.
TEST_F(SavingKeysTest, ASavedAndLoadedGamePlaysOnExactlyLikeTheOriginal) {
  level.depth = 1;
  SetCheatMode(true);
  PlayKeys({"1"});  // a real stocked level
  const std::vector<std::string> keys = {kKeyRight,    kKeyDown, kKeyDown, "s",      kKeyLeft,
                                         kKeyPageDown, "c",      kKeyUp,   kKeyHome, kKeyRight,
                                         kKeyRight,    kKeyEnd,  kKeyDown, kKeyDown};
  ASSERT_TRUE(WriteSaveFiles());
  SeedRandom(99);
  PlayKeys(keys);
  // A copy of the Level record, kept on the heap through make_unique.
  auto firstLevel = std::make_unique<Level>(level);
  const Character firstHero = hero;

  StartTestAfresh();
  ASSERT_TRUE(LoadGame());
  SeedRandom(99);
  PlayKeys(keys);
  EXPECT_EQ(std::memcmp(firstLevel.get(), &level, sizeof(Level)), 0);
  EXPECT_EQ(std::memcmp(&firstHero, &hero, sizeof(Character)), 0);
}

}  // namespace
