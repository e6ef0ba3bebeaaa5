// The shell's keys in the command loop: stairs, cheats, toggles, volume, saving and loading.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "audio/sound.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/records.h"
#include "platform/headless/headless.h"
#include "presentation/messages.h"
#include "shell/save_load.h"
#include "support/fixtures.h"
#include "support/levels.h"
#include "support/scenario.h"
#include "support/temp_folder.h"

namespace {

class CommandKeysTest : public GameTest {
 protected:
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
  PlayKeys({"<"});
  EXPECT_EQ(MessageLine(0), "The way is magically barred.");
  EXPECT_EQ(level.depth, 1);
  EXPECT_EQ(level.timesLeft[0], 0);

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

  StartOnOpenLevel(77, 77);
  level.depth = 25;
  PlayKeys({">"});
  EXPECT_EQ(level.depth, 25);
  EXPECT_EQ(level.timesLeft[24], 0);
}

TEST_F(CommandKeysTest, CheatKeysNeedCheatMode) {
  level.depth = 3;
  hero.hp = 10;
  PlayKeys({"1", "2", "3", "4", "5", "6"});
  EXPECT_EQ(level.depth, 3);
  EXPECT_EQ(hero.hp, 10);
  EXPECT_EQ(hero.strength, 50);
  EXPECT_EQ(MessageLine(0), "");

  SetCheatMode(true);
  PlayKeys({"4"});
  EXPECT_EQ(hero.hp, hero.maxHp);
  EXPECT_TRUE(LogHas("Full health."));
  PlayKeys({"6"});
  EXPECT_EQ(hero.strength, 60);
  EXPECT_EQ(hero.maxHp, 110);
  PlayKeys({"1"});
  EXPECT_EQ(level.depth, 4);
  EXPECT_EQ(level.timesLeft[2], 1);
  EXPECT_TRUE(LogHas("Next level."));
  PlayKeys({"2"});
  EXPECT_EQ(level.depth, 3);
  EXPECT_EQ(level.timesLeft[3], 1);
  PlayKeys({"3"});
  for (const Monster& monster : level.monsters) EXPECT_EQ(monster.kind, 0);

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
    folder = EnterTempFolder();
  }
  void TearDown() override { LeaveTempFolder(folder); }
  TempFolder folder;
};

TEST_F(SavingKeysTest, SaveAndLoadDuringPlay) {
  PlayKeys({"R"});
  EXPECT_EQ(MessageLine(0), "Could not load save game.");
  PlayKeys({"W"});
  EXPECT_EQ(MessageLine(0), "Game saved.");
  hero.hp = 3;
  PlayKeys({"R"});
  EXPECT_EQ(hero.hp, 100);

  std::filesystem::create_directory(std::string(kLevelFile) + ".new");
  PlayKeys({"W"});
  EXPECT_EQ(MessageLine(0), "Could not save game.");
}

// A browser's storage can refuse a save the folder took: the player hears of it, and the next "W"
// tries again.
TEST_F(SavingKeysTest, ASaveTheMachineCannotKeepIsReportedAsFailed) {
  const int asked = HeadlessKeepSavedGameCalls();
  HeadlessSetSavesLast(false);
  PlayKeys({"W"});
  EXPECT_EQ(MessageLine(0), "Could not save game.");
  HeadlessSetSavesLast(true);
  PlayKeys({"W"});
  EXPECT_EQ(MessageLine(0), "Game saved.");
  EXPECT_EQ(HeadlessKeepSavedGameCalls(), asked + 2);
}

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
