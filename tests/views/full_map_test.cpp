// The full map screen: frame, cells at four times the scale, title, legend, and the way back.
#include "views/full_map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/headless/headless.h"
#include "presentation/movement_keys.h"
#include "presentation/screen.h"
#include "views/view_fixture.h"

namespace {

constexpr uint32_t kBackground = 0x120A8F;
constexpr uint32_t kFrame = 0x964514;
constexpr uint32_t kYellow = 0xFFFF00;

// The map screen as it was shown while waiting for the key.
uint32_t Shown(int x, int y) { return HeadlessPresentedPage()[y * 640 + x]; }

class FullMapTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    std::memset(level.seen, 0, sizeof level.seen);
    level.depth = 10;
  }
  // The leftmost and rightmost pixel columns of a colour within text row `row`.
  static std::pair<int, int> ColourSpan(int row, uint32_t colour) {
    int first = 640;
    int last = -1;
    for (int y = 8 * (row - 1); y < 8 * row; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (Shown(x, y) != colour) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    return {first, last};
  }
};

TEST_F(FullMapTest, UnexploredLevelIsBlackInsideTheBrownBorder) {
  hero.x = 0;
  hero.y = 0;
  level.seen[Cell(79, 79)] = 1;
  level.tiles[Cell(79, 79)] = kRock;
  HeadlessPushKeys({"a"});
  ShowFullMap();
  EXPECT_EQ(Shown(0, 0), kBackground);
  EXPECT_EQ(Shown(156, 200), kBackground);
  for (int edge : {157, 162, 484, 489}) {
    EXPECT_EQ(Shown(edge, 200), kFrame) << edge;
    EXPECT_EQ(Shown(200, edge - 110), kFrame) << edge;
  }
  EXPECT_EQ(Shown(490, 200), kBackground);
  EXPECT_EQ(Shown(300, 300), 0x000000u);
  // The character's square at (165, 55) and the seen wall's at (481, 371), 5 by 5 each.
  EXPECT_EQ(Shown(163, 53), 0x00FF00u);
  EXPECT_EQ(Shown(167, 57), 0x00FF00u);
  EXPECT_EQ(Shown(168, 58), 0x000000u);
  EXPECT_EQ(Shown(483, 373), 0xFFFFFFu);
  EXPECT_EQ(Shown(479, 369), 0xFFFFFFu);
}

TEST_F(FullMapTest, SeenCellsInTheirColoursWithLaterSquaresOnTop) {
  struct Case {
    int x, y, kind;
    bool item;
    uint32_t colour;
  };
  const Case cases[] = {
      {10, 10, kSecretWall, false, 0xFFFFFF},     {11, 10, kOpenDoorEastWest, false, 0x808069},
      {12, 10, kDoorNorthSouth, false, 0xD2B48C}, {13, 10, kWater, true, kYellow},
      {14, 10, kUpStairs, false, 0xFF8000},
  };
  for (const Case& c : cases) {
    level.seen[Cell(c.x, c.y)] = 1;
    level.tiles[Cell(c.x, c.y)] = c.kind;
    if (c.item) PlaceItem(c.x, c.y, kRing, 401, "Ring");
  }
  HeadlessPushKeys({"a"});
  ShowFullMap();
  for (const Case& c : cases) {
    const int cx = 165 + 4 * c.x;
    const int cy = 55 + 4 * c.y;
    EXPECT_EQ(Shown(cx, cy), c.colour) << c.x;
    EXPECT_EQ(Shown(cx - 2, cy - 2), c.colour) << c.x;
  }
  // Each square's right edge lies under the next square to the east.
  EXPECT_EQ(Shown(165 + 4 * 10 + 2, 95), 0x808069u);
}

TEST_F(FullMapTest, TitleAtDepthTenStartsInColumn24AndTheLegendFollowsIt) {
  HeadlessPushKeys({"a"});
  ShowFullMap();
  const auto [titleFirst, titleLast] = ColourSpan(2, kYellow);
  EXPECT_EQ(titleFirst / 8 + 1, 24);
  EXPECT_EQ(titleLast / 8 + 1, 24 + 31 - 1);
  const auto [legendFirst, legendLast] = ColourSpan(55, 0xFFFFFF);
  EXPECT_EQ(legendFirst / 8 + 1, 35);  // "Map Legend": 40 - 5
  EXPECT_EQ(legendLast / 8 + 1, 44);
  struct Word {
    int column;
    uint32_t colour;
  };
  const Word legend[] = {{20, 0x808069}, {26, 0x0000FF}, {32, 0xFFFFFF}, {37, 0xD2B48C},
                         {42, 0xFF8000}, {49, 0xFFFF00}, {55, 0x00FF00}};
  for (const Word& word : legend) {
    EXPECT_EQ(ColourSpan(57, word.colour).first / 8 + 1, word.column) << std::hex << word.colour;
  }
}

TEST_F(FullMapTest, ClosingKeyIsSwallowedAndThePlayScreenComesBackUnchanged) {
  std::vector<int32_t> visibleBefore(level.visible, level.visible + kGridCells);
  std::vector<int32_t> seenBefore(level.seen, level.seen + kGridCells);
  const Character heroBefore = hero;
  HeadlessPushKeys({"x", kKeyUp});
  ShowFullMap();
  EXPECT_EQ(HeadlessKeysLeft(), 0);
  EXPECT_EQ(std::vector<int32_t>(level.visible, level.visible + kGridCells), visibleBefore);
  EXPECT_EQ(std::vector<int32_t>(level.seen, level.seen + kGridCells), seenBefore);
  EXPECT_EQ(0, std::memcmp(&hero, &heroBefore, sizeof hero));
  // The play screen is back: both pages hold it and drawing goes to the visible page.
  EXPECT_EQ(SourceAt(0, 20, 10, kCharacterRow), MapTileSource(9));
  EXPECT_EQ(0, std::memcmp(PagePixels(0), PagePixels(1), 640 * 480 * sizeof(uint32_t)));
}

}  // namespace
