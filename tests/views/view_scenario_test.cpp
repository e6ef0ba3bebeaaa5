// The view through the command loop: walking onto coins, and the map key.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "core/records.h"
#include "items/catalogue.h"
#include "platform/headless/headless.h"
#include "presentation/movement_keys.h"
#include "presentation/screen.h"
#include "shell/command_loop.h"
#include "views/view_fixture.h"

namespace {

// Each test also gets a SoundFolder; the optional delays building it until the level is set up and
// frees it in TearDown.
class ViewScenarioTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    sounds_.emplace();
  }
  void TearDown() override { sounds_.reset(); }
  std::optional<SoundFolder> sounds_;
};

TEST_F(ViewScenarioTest, WalkingOntoCoinsCollectsThemOnTheWayIn) {
  // The coins lie one step right of the hero at (40, 40).
  Item& coins = PlaceItem(41, 40, kSupply, 105, "Bag of coins");
  coins.word[kSupplyAmount] = 30;
  RunCommand(kKeyRight);
  ASSERT_EQ(hero.x, 41);
  EXPECT_EQ(hero.coins, 30);
  EXPECT_EQ(coins.category, 0);
  EXPECT_EQ(ScreenRowText(0, 46).substr(2, 13), "Bag of coins ");
  EXPECT_EQ(PlaysOf("coin.wav"), 1);

  RunCommand(kKeyRight);
  ASSERT_EQ(hero.x, 42);
  EXPECT_EQ(hero.coins, 30);
  // With the hero now at 42, map cell 41 sits at view column 19, and its item row shows map tile
  // 7, so the coins are gone from the view too.
  EXPECT_EQ(SourceAt(0, 41 - 22, 10, kItemRow), MapTileSource(7));
  EXPECT_EQ(PlaysOf("coin.wav"), 1);
}

TEST_F(ViewScenarioTest, MapKeyShowsTheMapAndComesBackWithoutATurn) {
  PlaceMonster(1, 2001, 45, 40, 4, 4);
  const char* levelBytes = reinterpret_cast<const char*>(&level);
  // A byte snapshot of the level lets the test prove the map key changed nothing, the monster
  // included.
  const std::vector<char> levelBefore(levelBytes, levelBytes + sizeof level);
  // The queued q answers the map's key wait; no keys left afterwards shows it was read.
  HeadlessPushKeys({"q"});
  RunCommand("x");
  EXPECT_EQ(HeadlessKeysLeft(), 0);
  EXPECT_EQ(0, std::memcmp(levelBefore.data(), &level, sizeof level));
  // The map was on the screen while the game waited for the key.
  EXPECT_EQ(HeadlessPresentedPage()[0], 0x120A8Fu);
  EXPECT_EQ(SourceAt(0, 20, 10, kCharacterRow), MapTileSource(9));
}

}  // namespace
