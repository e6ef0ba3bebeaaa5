// Saving and loading: exact round trips, and refused files that leave the game untouched.
#include "saves/save_load.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/records.h"
#include "saved_game.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace {

class SaveLoadTest : public GameTest {
 protected:
  void SetUp() override {
    // The fixture's own set-up runs first, so the temporary folder and the built game are laid
    // over whatever state it prepares.
    GameTest::SetUp();
    // Every save file the tests write lands in this folder, and TearDown leaves it again, so no
    // test sees another's files.
    folder = EnterTempFolder();
    // Each test starts from a freshly built game, which is the state saved and compared against.
    BuildGame();
  }
  void TearDown() override { LeaveTempFolder(folder); }

  // Scribbles over the running game so a refused load can be told from an accepted one.
  void ScribbleOverGame() {
    // Touches the level twice and the character once, so a load that restored either record, not
    // just one, shows up when the game is compared.
    level.depth = 3;
    level.tiles[Cell(40, 40)] = kWater;
    hero.hp = 1;
  }

  TempFolder folder;
};

TEST_F(SaveLoadTest, SaveThenLoadGivesBackBothRecordsByteForByte) {
  // The copy is taken before writing, so the comparison after loading checks the disk round trip
  // against the game as it stood, not against itself.
  const ScratchGame saved = CopyOfGame();
  ASSERT_TRUE(WriteSaveFiles());
  EXPECT_EQ(std::filesystem::file_size(kLevelFile), 1213844u);
  EXPECT_EQ(std::filesystem::file_size(kCharacterFile), 2764u);

  // Overwrites the running game so that the later equality can only come from what LoadGame read
  // back.
  ScribbleOverGame();
  ASSERT_TRUE(LoadGame());
  EXPECT_TRUE(GameEquals(saved));

  // A second save, now over an existing pair, must give the same sizes and leave no ".new" file
  // behind it.
  ASSERT_TRUE(WriteSaveFiles());
  EXPECT_EQ(std::filesystem::file_size(kLevelFile), 1213844u);
  EXPECT_EQ(std::filesystem::file_size(kCharacterFile), 2764u);
  EXPECT_FALSE(std::filesystem::exists(std::string(kLevelFile) + ".new"));
}

TEST_F(SaveLoadTest, BadFilesAreRefusedAndTheGameIsUntouched) {
  // One good pair is written once and kept in memory; each case below starts again from these
  // bytes.
  ASSERT_TRUE(WriteSaveFiles());
  const std::vector<char> goodLevel = ReadFile(kLevelFile);
  const std::vector<char> goodHero = ReadFile(kCharacterFile);

  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  // Rewrites a file with delta bytes removed from its end or zero bytes added to it; for a
  // 2764-byte character file, a delta of 1 gives 2765 bytes and a delta of -1 gives 2763.
  auto resize = [](const char* path, const std::vector<char>& bytes, long delta) {
    std::vector<char> changed = bytes;
    changed.resize(static_cast<size_t>(static_cast<long>(bytes.size()) + delta), 0);
    WriteFile(path, changed);
  };
  const Case cases[] = {
      {"level file missing", [] { std::filesystem::remove(kLevelFile); }},
      {"character file missing", [] { std::filesystem::remove(kCharacterFile); }},
      {"level file a byte short", [&] { resize(kLevelFile, goodLevel, -1); }},
      {"level file a byte long", [&] { resize(kLevelFile, goodLevel, 1); }},
      {"character file a byte short", [&] { resize(kCharacterFile, goodHero, -1); }},
      {"character file a byte long", [&] { resize(kCharacterFile, goodHero, 1); }},
      {"empty files",
       [] {
         WriteFile(kLevelFile, {});
         WriteFile(kCharacterFile, {});
       }},
      {"random bytes",
       [&] {
         // The noise has the good level file's length, so only its content, not its size, can be
         // the reason for refusal.
         std::vector<char> noise(goodLevel.size());
         uint32_t state = 7;
         for (char& byte : noise) {
           // A linear congruential step, with the top byte of each state used as the next byte;
           // from 7 the first state is 1025555898, so the first byte is 61.
           state = state * 1664525u + 1013904223u;
           byte = static_cast<char>(state >> 24);
         }
         WriteFile(kLevelFile, noise);
       }},
  };
  for (const Case& c : cases) {
    // Both good files are put back before each case, undoing the removal or damage left by the
    // previous one.
    WriteFile(kLevelFile, goodLevel);
    WriteFile(kCharacterFile, goodHero);
    c.spoil();
    // The game is overwritten after spoiling and copied, so a refused load must leave exactly that
    // overwritten game, with no part of either file read into it.
    ScribbleOverGame();
    const ScratchGame before = CopyOfGame();
    EXPECT_FALSE(LoadGame()) << c.what;
    EXPECT_TRUE(GameEquals(before)) << c.what;
  }
}

TEST_F(SaveLoadTest, EveryCheckedFieldOutOfRangeIsRefused) {
  struct Case {
    const char* what;
    std::function<void(Level&, Character&)> spoil;
  };
  // Each case puts one field outside what the loader accepts, several at both ends of a range, as
  // depth 0 and depth 26, or character x 0 and x 79.
  const Case cases[] = {
      {"depth 0", [](Level& l, Character&) { l.depth = 0; }},
      {"depth 26", [](Level& l, Character&) { l.depth = 26; }},
      {"layout 3", [](Level& l, Character&) { l.layout = 3; }},
      {"dark 2", [](Level& l, Character&) { l.dark = 2; }},
      {"tile style -1", [](Level& l, Character&) { l.tileStyle = -1; }},
      {"health bars 5", [](Level& l, Character&) { l.healthBars = 5; }},
      {"tile code 10", [](Level& l, Character&) { l.tiles[Cell(3, 3)] = 10; }},
      {"tile code 0 inside", [](Level& l, Character&) { l.tiles[Cell(3, 3)] = 0; }},
      {"tile in row 80", [](Level& l, Character&) { l.tiles[Cell(5, 80)] = 1; }},
      {"seen in column 80", [](Level& l, Character&) { l.seen[Cell(80, 5)] = 1; }},
      {"seen flag 2", [](Level& l, Character&) { l.seen[Cell(11, 11)] = 2; }},
      {"visible flag 2", [](Level& l, Character&) { l.visible[Cell(11, 11)] = 2; }},
      {"vault flag 9", [](Level& l, Character&) { l.vault[Cell(11, 11)] = 9; }},
      {"lock flag -1", [](Level& l, Character&) { l.doorLocks[Cell(11, 11)][kLocked] = -1; }},
      {"trap flag 3", [](Level& l, Character&) { l.traps[Cell(11, 11)][kTrapPresent] = 3; }},
      {"up stairs x 80", [](Level& l, Character&) { l.upStairsX = 80; }},
      {"down stairs y -1", [](Level& l, Character&) { l.downStairsY = -1; }},
      {"character x 0", [](Level&, Character& c) { c.x = 0; }},
      {"character y 79", [](Level&, Character& c) { c.y = 79; }},
      {"floor item category 12",
       [](Level& l, Character&) { l.floorItems[Cell(11, 11)].category = 12; }},
      {"treasure in the pack", [](Level&, Character& c) { c.pack[3].category = 901; }},
      {"monster kind 2053", [](Level& l, Character&) { l.monsters[0].kind = 2053; }},
      {"monster kind 5", [](Level& l, Character&) { l.monsters[0].kind = 5; }},
      {"monster off the grid", [](Level& l, Character&) { l.monsters[2].x = 81; }},
      {"monster target -2", [](Level& l, Character&) { l.monsters[2].targetX = -2; }},
      {"monster y 80", [](Level& l, Character&) { l.monsters[2].y = 80; }},
      {"monster target y 80", [](Level& l, Character&) { l.monsters[2].targetY = 80; }},
      {"monster wander direction 9", [](Level& l, Character&) { l.monsters[2].wanderDir = 9; }},
      {"monster wander direction -1", [](Level& l, Character&) { l.monsters[2].wanderDir = -1; }},
      {"monster trail in row 80",
       [](Level& l, Character&) { l.monsters[2].trail[Cell(5, 80)] = 1; }},
      {"monster trail in column 80",
       [](Level& l, Character&) { l.monsters[2].trail[Cell(80, 5)] = 1; }},
      {"up stairs y -1", [](Level& l, Character&) { l.upStairsY = -1; }},
      {"down stairs x 80", [](Level& l, Character&) { l.downStairsX = 80; }},
      {"trap picture 2", [](Level& l, Character&) { l.traps[Cell(11, 11)][kTrapPicture] = 2; }},
      {"trap found -1", [](Level& l, Character&) { l.traps[Cell(11, 11)][kTrapFound] = -1; }},
      {"character y 0", [](Level&, Character& c) { c.y = 0; }},
      {"character x 79", [](Level&, Character& c) { c.x = 79; }},
      {"half burden 2", [](Level&, Character& c) { c.halfBurden = 2; }},
      {"times left negative", [](Level& l, Character&) { l.timesLeft[4] = -1; }},
      {"negative noise", [](Level& l, Character&) { l.noise[Cell(11, 11)] = -1.0; }},
      {"noise not a number", [](Level& l, Character&) { l.noise[Cell(11, 11)] = std::nan(""); }},
      {"dodging 7", [](Level&, Character& c) { c.dodging = 7; }},
      {"name without its end", [](Level&, Character& c) { std::memset(c.name, 'a', 21); }},
      {"item name without its end",
       [](Level&, Character& c) { std::memset(c.pack[0].name, 'b', 21); }},
      {"floor item name without its end",
       [](Level& l, Character&) { std::memset(l.floorItems[Cell(14, 14)].name, 'c', 21); }},
  };
  // The fixed cases go into a vector so the generated ones below can be appended to them.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Each of a monster's item slots, each worn slot and each treasure flag, alike.
  const std::pair<const char*, Item Monster::*> monsterItems[] = {
      {"monster's weapon", &Monster::weapon},
      {"monster's off hand", &Monster::offHand},
      {"monster's armour", &Monster::armor},
      {"monster's loot", &Monster::loot}};
  // A pointer to member lets one lambda spoil each of the four monster item slots, always on
  // monster 2 and always with category 99.
  for (const auto& item : monsterItems) {
    Item Monster::*slot = item.second;
    all.push_back(
        {item.first, [slot](Level& l, Character&) { (l.monsters[2].*slot).category = 99; }});
  }
  const std::pair<const char*, Item Character::*> wornItems[] = {
      {"worn light", &Character::light},     {"right hand", &Character::rightHand},
      {"left hand", &Character::leftHand},   {"worn armour", &Character::armor},
      {"right ring", &Character::ringRight}, {"left ring", &Character::ringLeft},
      {"worn necklace", &Character::neck}};
  // Likewise each of the seven worn slots gets category -1.
  for (const auto& item : wornItems) {
    Item Character::*slot = item.second;
    all.push_back({item.first, [slot](Level&, Character& c) { (c.*slot).category = -1; }});
  }
  const std::pair<const char*, int32_t Character::*> foundFlags[] = {
      {"crown found 2", &Character::foundCrown},
      {"red orb found 2", &Character::foundRedOrb},
      {"blue orb found 2", &Character::foundBlueOrb},
      {"green orb found 2", &Character::foundGreenOrb},
      {"yellow orb found 2", &Character::foundYellowOrb},
      {"white orb found 2", &Character::foundWhiteOrb}};
  // Each of the six found flags is set to 2, so every flag is checked on its own.
  for (const auto& found : foundFlags) {
    int32_t Character::*flag = found.second;
    all.push_back({found.first, [flag](Level&, Character& c) { c.*flag = 2; }});
  }
  // Every grid but the tiles and the seen flags (rows above) in the unused row and column.
  using SpoilCell = void (*)(Level&, int);
  const std::pair<const char*, SpoilCell> borderGrids[] = {
      {"visible on the border", [](Level& l, int cell) { l.visible[cell] = 1; }},
      {"vault on the border", [](Level& l, int cell) { l.vault[cell] = 1; }},
      {"noise on the border", [](Level& l, int cell) { l.noise[cell] = 1.0; }},
      {"floor item on the border", [](Level& l, int cell) { l.floorItems[cell].category = 1; }},
      {"trap on the border", [](Level& l, int cell) { l.traps[cell][kTrapDifficulty] = 1; }},
      {"door lock on the border",
       [](Level& l, int cell) { l.doorLocks[cell][kLockDifficulty] = 1; }},
  };
  // Each grid is spoiled once at Cell(80, 7) and once at Cell(7, 80), in column 80 and in row 80,
  // giving two cases per grid and twelve in all.
  for (const auto& grid : borderGrids) {
    SpoilCell spoilCell = grid.second;
    for (const int cell : {Cell(80, 7), Cell(7, 80)}) {
      all.push_back({grid.first, [spoilCell, cell](Level& l, Character&) { spoilCell(l, cell); }});
    }
  }
  // The untouched game, copied once, is the base that every case starts from.
  const ScratchGame good = CopyOfGame();
  for (const Case& c : all) {
    // Restoring both records from the good copy means each case spoils exactly one field and never
    // inherits the previous case's change.
    std::memcpy(&level, good.level.get(), sizeof(Level));
    std::memcpy(&hero, good.hero.get(), sizeof(Character));
    c.spoil(level, hero);
    // Writing must still succeed, so the spoiled record reaches the disk and the refusal below
    // comes from the loader alone.
    ASSERT_TRUE(WriteSaveFiles()) << c.what;
    ScribbleOverGame();
    const ScratchGame before = CopyOfGame();
    // A refused load must also leave the game exactly as it was before the call, overwritten state
    // included.
    EXPECT_FALSE(LoadGame()) << c.what;
    EXPECT_TRUE(GameEquals(before)) << c.what;
  }
}

}  // namespace
