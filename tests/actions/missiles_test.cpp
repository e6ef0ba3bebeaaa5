// Shots and wands through the real command loop: ammunition, sight, cursor, charges, turns.
#include "actions/missiles.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/geometry.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "platform/headless/headless.h"
#include "presentation/messages.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"
#include "presentation/view_frame.h"
#include "support/fixtures.h"
#include "support/levels.h"
#include "support/scenario.h"
#include "views/tile_view.h"

namespace {

// The watcher sits in slot 15 (index 14) far from the character and moves one column per monster
// turn, so its x tells how many turns passed: 60 means none, 62 means two.
class MissilesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ClearMessageLog();
    StartOnOpenLevel(20, 20);
    Monster& watcher = PlaceMonster(15, 2002, 60, 60, 10);
    watcher.vision = 1;
    watcher.wanderDir = 2;
  }
  bool MonstersMoved() const { return level.monsters[14].x != 60; }

  // A monster that stays where it is: it sees the character at exactly its range and shoots,
  // always missing.
  Monster& Sitter(int x, int y, int hp) {
    Monster& monster = PlaceMonster(1, 2002, x, y, hp);
    monster.vision = 20;
    monster.range = ChebyshevDistance({x, y}, {hero.x, hero.y});
    monster.dexterity = -1000;
    monster.fleeChance = 1;
    return monster;
  }

  void HoldBow() {
    Item& bow = hero.rightHand;
    bow.category = kWeapon;
    bow.id = 643;  // a short bow shoots arrows
    bow.word[kWeaponHands] = 2;
    bow.word[kWeaponSkill] = WeaponCode(kBowSkill);
    bow.word[kWeaponDamage] = 8;
  }
  // Id 72 is the arrow kind, which the short bow held by HoldBow shoots.
  void PackArrows(int slot, int count) {
    hero.pack[slot].category = kAmmo;
    hero.pack[slot].id = 72;
    hero.pack[slot].word[kAmmoCount] = count;
  }
  // The hand is returned so that a test can later read the charges left in it.
  Item& HoldWand(Item& hand, int charges, int evaluated) {
    hand.category = kWand;
    hand.id = 501;
    hand.word[kWandCharges] = charges;
    hand.word[kWandEvaluated] = evaluated;
    hand.word[kWandDamage] = 5;
    hand.word[kWandLevel] = 30;
    return hand;
  }
};

TEST_F(MissilesTest, FiringNeedsABowAndArrows) {
  PlayKeys({"t"});
  EXPECT_EQ(MessageLine(0), "Not holding a projectile weapon or no ammo.");
  HoldBow();
  PlayKeys({"t"});
  EXPECT_EQ(MessageLine(0), "Not holding a projectile weapon or no ammo.");
  EXPECT_FALSE(MonstersMoved());
}

// Two one-arrow stacks sit in slots 4 and 2. The first shot draws from slot 2 and empties it, the
// second empties slot 4, and the third then finds no ammunition. The three right-arrow presses
// bring the cursor onto the sitter at (23, 20).
TEST_F(MissilesTest, TheLowestStackGoesFirstAndTheLastArrowEmptiesIt) {
  HoldBow();
  PackArrows(4, 1);
  PackArrows(2, 1);
  Sitter(23, 20, 100);
  hero.skills[kBowSkill] = 1000;
  hero.vision = 10;
  PlayKeys({"t", kKeyRight, kKeyRight, kKeyRight, kKeyEnter});
  EXPECT_EQ(hero.pack[2].category, 0);
  EXPECT_EQ(hero.pack[4].word[kAmmoCount], 1);
  EXPECT_TRUE(MonstersMoved());
  PlayKeys({"t", kKeyRight, kKeyRight, kKeyRight, kKeyEnter});
  EXPECT_EQ(hero.pack[4].category, 0);
  PlayKeys({"t"});
  EXPECT_EQ(MessageLine(0), "Not holding a projectile weapon or no ammo.");
}

TEST_F(MissilesTest, AMonsterOutOfSightCannotBeShotAndCostsNothing) {
  HoldBow();
  PackArrows(0, 10);
  // Column 22 is rock from row 1 to 78, which stands between the character at x 20 and the monster
  // at x 23.
  FillTiles(22, 1, 22, 78, kRock);
  PlaceMonster(1, 2002, 23, 20, 100).vision = 0;
  PlayKeys({"t", kKeyRight, kKeyRight, kKeyRight, kKeyEnter});
  EXPECT_EQ(hero.pack[0].word[kAmmoCount], 10);
  EXPECT_EQ(level.monsters[0].hp, 100);
  EXPECT_FALSE(MonstersMoved());
}

TEST_F(MissilesTest, CancellingTheCursorCostsNothing) {
  HoldBow();
  PackArrows(0, 10);
  PlayKeys({"t", kKeyRight, kKeyEscape});
  EXPECT_EQ(MessageLine(0), "Target cancelled.");
  EXPECT_FALSE(MonstersMoved());
}

// From x 3, five lefts and one up give (-2, 19): the cursor cell is not held to the level or the
// view.
TEST_F(MissilesTest, TheCursorCellMovesOnPastTheViewEdge) {
  hero.x = 3;
  HeadlessPushKeys({kKeyLeft, kKeyLeft, kKeyLeft, kKeyLeft, kKeyLeft, kKeyUp, kKeyEnter});
  const CellPos cell = TargetCursor();
  EXPECT_EQ(cell.x, -2);
  EXPECT_EQ(cell.y, 19);
}

// The checks come in this order: no wand, no charges, not evaluated. None of them passes a turn.
TEST_F(MissilesTest, WandsRefuseWithoutChargesOrEvaluation) {
  PlayKeys({"z"});
  EXPECT_EQ(MessageLine(0), "Not holding a wand.");
  HoldWand(hero.rightHand, 0, 1);
  PlayKeys({"z"});
  EXPECT_EQ(MessageLine(0), "Wand out of charges.");
  HoldWand(hero.rightHand, 3, 0);
  PlayKeys({"z"});
  EXPECT_EQ(MessageLine(0), "Wand not evaluated.");
  EXPECT_FALSE(MonstersMoved());
}

TEST_F(MissilesTest, AFailedZapKeepsItsChargesButCostsATurn) {
  Item& wand = HoldWand(hero.rightHand, 3, 1);
  Sitter(21, 20, 100);
  hero.skills[kUseMagicSkill] = 0;  // the check always fails
  for (int zap = 0; zap < 3; ++zap) PlayKeys({"z", kKeyRight, kKeyEnter});
  EXPECT_EQ(wand.word[kWandCharges], 3);
  EXPECT_TRUE(LogHas("Nothing happens."));
  EXPECT_TRUE(MonstersMoved());
}

// Each wand spends one charge, the watcher moves twice, and no noise cell rises above zero.
TEST_F(MissilesTest, TwoWandsAskForTwoTargetsAndMakeNoNoise) {
  HoldWand(hero.rightHand, 3, 1);
  HoldWand(hero.leftHand, 3, 1);
  Sitter(22, 20, 1000);
  hero.skills[kUseMagicSkill] = 100000;
  // A missile's flight discards keys typed ahead, so the player waits for the second cursor.
  PlayKeys({"z", kKeyRight, kKeyRight, kKeyEnter, kHeadlessPause, kKeyRight, kKeyRight, kKeyEnter});
  EXPECT_EQ(hero.rightHand.word[kWandCharges], 2);
  EXPECT_EQ(hero.leftHand.word[kWandCharges], 2);
  EXPECT_EQ(level.monsters[14].x, 62);  // two monster turns
  for (const double noise : level.noise) EXPECT_EQ(noise, 0.0);
}

}  // namespace

namespace {

// Counts, at every pause, the yellow missile dots on the visible page, cell by cell of the view.
std::vector<std::pair<int, int>> dotsSeen;
// The centre pixel (8, 8) of each 16-pixel cell is sampled on page 0, whose rows are 640 pixels
// wide. For view cell (20, 10) that is index (16*10 + 8)*640 + 16*20 + 8 = 107848. Dots gathered
// over several pauses pile up, so the test clears the list first.
void RecordDots(int) {
  const uint32_t* pixels = PagePixels(0);
  for (int row = 0; row < 21; ++row) {
    for (int column = 0; column < 40; ++column) {
      if (pixels[(16 * row + 8) * 640 + 16 * column + 8] == 0xFFFF00) {
        dotsSeen.emplace_back(column, row);
      }
    }
  }
}

// One dot appears, and it sits on the character's own cell, turned into view coordinates through
// ViewOrigin. The hooks are reset afterwards so later tests do not record dots.
TEST_F(MissilesTest, AShotAtANeighbourShowsOneDotOnTheShootersCell) {
  HoldBow();
  PackArrows(0, 10);
  Sitter(21, 20, 100).dexterity = -1000;
  dotsSeen.clear();
  HeadlessSetInputHooks(nullptr, RecordDots);
  PlayKeys({"t", kKeyRight, kKeyEnter});
  HeadlessSetInputHooks(nullptr, nullptr);
  const CellPos origin = ViewOrigin(20, 20);
  ASSERT_EQ(dotsSeen.size(), 1u);
  EXPECT_EQ(dotsSeen[0].first, 20 - origin.x);
  EXPECT_EQ(dotsSeen[0].second, 20 - origin.y);
}

TEST_F(MissilesTest, TheCursorPictureStopsAtTheViewEdge) {
  hero.x = 3;  // the view starts at column 0, so the character is drawn at pixel 48
  Image cursor;
  // The cursor picture is tile 13 of the map sheet: pixel columns 208..223, rows 0..15.
  GrabTile(SheetImage(TileSheet::kMap), 13 * 16, 0, 13 * 16 + 15, 15, cursor);
  HeadlessPushKeys({kKeyLeft, kKeyLeft, kKeyLeft, kKeyLeft, kKeyLeft, kKeyLeft});
  // Six lefts from x 3 ask for x -3, and with no Enter the cursor is still up when the keys run
  // out.
  EXPECT_THROW(TargetCursor(), ProgramEnded);  // the keys ran out with the cursor still up
  const int py = 16 * (20 - ViewOrigin(3, 20).y);
  int matching = 0;
  int drawn = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const uint32_t pixel = cursor.pixels[y * 16 + x];
      if (pixel == kTransparent) continue;
      ++drawn;
      // Every drawn cursor pixel must match pixel columns 0..15 of the character's row, so the
      // picture stayed at the view's left edge.
      matching += PagePixels(0)[(py + y) * 640 + x] == pixel;
    }
  }
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(matching, drawn);
}

}  // namespace
