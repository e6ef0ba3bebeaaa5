// Whole redraws of generated levels with the game's own tile sheets, pinned as page hashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "core/random.h"
#include "core/records.h"
#include "core/sight.h"
#include "dungeon/generator.h"
#include "presentation/messages.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"
#include "support/screen_fixture.h"
#include "views/full_map.h"
#include "views/mini_map.h"
#include "views/tile_view.h"

namespace {

// FNV-1a over a page's pixels.
uint64_t PageHash(int page = 0) {
  uint64_t hash = 14695981039346656037ull;
  const uint32_t* pixels = PagePixels(page);
  for (int i = 0; i < 640 * 480; ++i) {
    hash = (hash ^ pixels[i]) * 1099511628211ull;
  }
  return hash;
}

// A generated level seen through a sequence of redraws that each change something the view
// shows: the first sight, more of the level lit, found traps, hurt monsters, a step away and a
// dark level; then the full map of what was seen. Returns the page hash after each of them.
std::vector<uint64_t> RedrawHashes(uint64_t seed, int depth) {
  std::memset(&level, 0, sizeof level);
  std::memset(&hero, 0, sizeof hero);
  SeedRandom(seed);
  level.depth = depth;
  GenerateLevel();
  level.tileStyle = static_cast<int>(seed % 2);
  level.healthBars = 1;
  hero.vision = 6;
  hero.maxHp = 30;
  hero.hp = 17;
  std::strcpy(hero.name, "Pinned");
  std::vector<uint64_t> hashes;
  const auto redraw = [&] {
    UpdateVisibility();
    DrawView();
    hashes.push_back(PageHash());
  };
  redraw();
  hero.vision = 12;
  redraw();
  for (auto& trap : level.traps) trap[kTrapFound] = 1;
  for (Monster& monster : level.monsters) monster.hp = monster.maxHp / 3;
  redraw();
  for (int step = 0; step < 6; ++step) {
    const int x = hero.x + 1;
    if (level.tiles[Cell(x, hero.y)] == kFloor) hero.x = x;
    hero.hp = 30 - 4 * step;
    redraw();
  }
  level.dark = 1;
  redraw();
  // The full map paints the same cells four times larger, its squares overlapping by a pixel.
  ClearScreen();
  DrawExploredMap(4, 165, 55, 2);
  hashes.push_back(PageHash());
  return hashes;
}

class RedrawPixels : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ClearMessageLog();
    LoadTileSheets();
  }
  void TearDown() override { FreeTileSheets(); }
};

TEST_F(RedrawPixels, GeneratedLevelsDrawTheSamePagesAsBefore) {
  struct Case {
    uint64_t seed;
    int depth;
    std::vector<uint64_t> hashes;
  };
  // Produced by the redraw as it drew a pixel at a time; any change to the drawing must keep them.
  const std::vector<Case> cases = {
      {1,
       1,
       {0x273286ea43dc9f99ull, 0x273286ea43dc9f99ull, 0x273286ea43dc9f99ull, 0xe4b2db728bc623ddull,
        0xe1aace26dd56af17ull, 0xb766fad658f85486ull, 0xd1550299127d93d9ull, 0x139689ea3e8328bdull,
        0xad6c319aec09da35ull, 0xd1ed8a97ca37b4f9ull, 0x1ecf72248ddef9bcull}},
      {2,
       8,
       {0x02342ab22e913c28ull, 0x2078c7c416fdffa8ull, 0xae114226955c2d5cull, 0xe8f9bda615228934ull,
        0xcbf2cba48cc1d542ull, 0x1e8353428ab19308ull, 0xe0b3eb9d42e68212ull, 0xb32fcd10e2432537ull,
        0xc434215c37287123ull, 0xc434215c37287123ull, 0x994dd981e00060feull}},
      {3,
       15,
       {0xb0d4d229a7206642ull, 0x5610ebbe26d9aac2ull, 0x5610ebbe26d9aac2ull, 0x47257d8b65c44a1aull,
        0xfd5808ee282b4510ull, 0x24f93d4c2dcd418dull, 0x33562ee926c55bd2ull, 0xcd43b81070c88ea6ull,
        0xf516c713cbf0721eull, 0x9bdad7b8421e4ce2ull, 0x4dc92eb1417c433cull}},
      {4,
       25,
       {0x5be753e2cf60ad16ull, 0x592bc69618746367ull, 0x592bc69618746367ull, 0xd79064797b2e0804ull,
        0x0e279eaf6fd7c7edull, 0x6375632653e52f75ull, 0xe53139a46e801181ull, 0xa1fe958c655e9493ull,
        0x3c9224bb15da318dull, 0x3c9224bb15da318dull, 0x5378077fb795d246ull}},
  };
  for (const Case& c : cases) {
    const std::vector<uint64_t> hashes = RedrawHashes(c.seed, c.depth);
    EXPECT_EQ(hashes, c.hashes) << "seed " << c.seed << " depth " << c.depth;
  }
}

// A generated level for the redraw to follow through changes; the character sees far.
void StartLevel(uint64_t seed, int depth) {
  std::memset(&level, 0, sizeof level);
  SeedRandom(seed);
  level.depth = depth;
  GenerateLevel();
  level.healthBars = 1;
}

// A step to a floor cell next to the character, the first of the directions that has one.
void StepTo(std::initializer_list<CellPos> directions) {
  for (const CellPos d : directions) {
    const int x = hero.x + d.x;
    const int y = hero.y + d.y;
    if (InGridBounds(x, y) && level.tiles[Cell(x, y)] == kFloor) {
      hero.x = x;
      hero.y = y;
      return;
    }
  }
}

// The first monster, brought next to the character with the given hit points.
void MonsterBeside(int hp) {
  Monster& monster = level.monsters[0];
  monster.kind = 2005;
  monster.maxHp = 12;
  monster.hp = hp;
  monster.x = hero.x + 1;
  monster.y = hero.y + 1;
}

void OpenDoorsInSight() {
  for (int x = hero.x - 12; x <= hero.x + 12; ++x) {
    for (int y = hero.y - 12; y <= hero.y + 12; ++y) {
      if (!InGridBounds(x, y)) continue;
      int& tile = level.tiles[Cell(x, y)];
      if (tile == kDoorEastWest) tile = kOpenDoorEastWest;
      if (tile == kDoorNorthSouth) tile = kOpenDoorNorthSouth;
    }
  }
}

// Draws over the view on the page it is composed on, as nothing in the game does today.
void PaintOverHiddenView(int x1, int y1, int x2, int y2) {
  SetPages(1, 0);
  DrawRectangle(x1, y1, x2, y2, 0x3C7A2E, true);
  SetPages(0, 0);
}

// The two pages after each redraw of a game that changes between redraws, each redraw either
// following the one before or, with whole set, made to draw every cell anew by painting over
// all of the view first.
std::vector<uint64_t> HashesThroughChanges(bool whole) {
  ResetScreen();
  ClearMessageLog();
  std::memset(&hero, 0, sizeof hero);
  hero.vision = 9;
  hero.maxHp = 30;
  hero.hp = 30;
  std::strcpy(hero.name, "Follower");
  StartLevel(5, 6);
  const std::vector<std::function<void()>> changes = {
      [] {},
      [] {
        StepTo({{1, 0}, {0, 1}, {-1, 0}, {0, -1}});
      },
      [] {
        StepTo({{0, 1}, {1, 1}, {0, -1}});
      },
      [] {
        StepTo({{-1, 0}, {-1, -1}, {1, 0}});
      },
      [] {
        StepTo({{1, 0}, {1, 1}, {-1, 0}});
      },
      [] { MonsterBeside(12); },
      [] { MonsterBeside(4); },
      // The character's bar changes over the cell above the monster, whose own bar is there too.
      [] { hero.hp = 29; },
      [] { MonsterBeside(40); },
      [] { level.monsters[0].x -= 2; },
      [] { level.monsters[0].kind = 0; },
      [] { hero.hp = -6; },
      [] { hero.hp = 75; },
      [] { hero.hp = 22; },
      OpenDoorsInSight,
      [] { ShowMessage("The page changes under the view."); },
      [] {
        ClearScreen();
        DrawExploredMap(4, 165, 55, 2);
      },
      [] { PaintOverHiddenView(100, 100, 141, 121); },
      [] {
        for (auto& trap : level.traps) trap[kTrapFound] = 1;
      },
      [] { level.healthBars = 0; },
      // A replaced sheet changes every picture cut from it.
      [] {
        Image painted = SheetImage(TileSheet::kMap);
        std::fill(painted.pixels.begin(), painted.pixels.end(), 0x5A3D8Cu);
        ReplaceTileSheet(TileSheet::kMap, std::move(painted));
      },
      [] {
        FreeTileSheets();
        LoadTileSheets();
      },
      [] { level.dark = 1; },
      [] { StartLevel(6, 20); },
      [] {
        StepTo({{0, -1}, {1, 0}, {0, 1}});
      },
      [] { StartLevel(5, 6); },
  };
  std::vector<uint64_t> hashes;
  for (const auto& change : changes) {
    change();
    UpdateVisibility();
    if (whole) PaintOverHiddenView(0, 0, 639, 335);
    DrawView();
    hashes.push_back(PageHash(0));
    hashes.push_back(PageHash(1));
    std::string text;
    for (int row = 1; row <= 60; ++row) text += ScreenRowText(0, row);
    hashes.push_back(std::hash<std::string>{}(text));
  }
  return hashes;
}

// A redraw leaves alone the cells that show what they showed, so a redraw after any change must
// give exactly the pages of one that draws every cell.
TEST_F(RedrawPixels, ARedrawAfterAChangeDrawsWhatAWholeRedrawDraws) {
  const std::vector<uint64_t> following = HashesThroughChanges(false);
  const std::vector<uint64_t> whole = HashesThroughChanges(true);
  ASSERT_EQ(following.size(), whole.size());
  for (size_t i = 0; i < whole.size(); ++i) {
    EXPECT_EQ(following[i], whole[i])
        << "redraw " << i / 3 << (i % 3 == 2 ? " text" : " page") << (i % 3 == 1 ? " 1" : "");
  }
}

}  // namespace
