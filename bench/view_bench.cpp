// How long one redraw of the play screen takes on a lit level seen whole, crowded with figures.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/records.h"
#include "items/catalogue.h"
#include "platform/platform.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"
#include "views/tile_view.h"

namespace {

// Rooms of floor in a grid of walls with doors, every cell visible and seen, the character in
// the middle seeing as far as vision allows, fifteen monsters and fifteen items around it.
void BuildBusyLevel() {
  std::memset(&level, 0, sizeof level);
  std::memset(&hero, 0, sizeof hero);
  level.layout = 2;
  level.depth = 12;
  level.healthBars = 1;
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) {
      const bool wall = x % 12 == 0 || y % 9 == 0;
      const bool door = wall && (x % 12 == 6 || y % 9 == 4);
      level.tiles[Cell(x, y)] = door ? kOpenDoorEastWest : wall ? kRock : kFloor;
      level.visible[Cell(x, y)] = 1;
      level.seen[Cell(x, y)] = 1;
    }
  }
  hero.x = 40;
  hero.y = 40;
  hero.vision = 20;
  hero.maxHp = 40;
  hero.hp = 31;
  for (int s = 1; s <= kMonsterSlots; ++s) {
    Monster& monster = level.monsters[s - 1];
    monster.kind = 2000 + 3 * s;
    monster.x = 22 + 2 * s;
    monster.y = 31 + s % 9;
    monster.maxHp = 20;
    monster.hp = s;
    Item& item = level.floorItems[Cell(23 + 2 * s, 32 + s % 8)];
    item.category = kWeapon;
    item.id = 600 + 3 * s;
    SetItemName(item, "Weapon");
  }
}

// The redraw a turn causes: the character steps back and forth between two cells of its room, its
// light and sight lines moving with it.
void RedrawSteps(benchmark::State& state, int& coordinate, int from, int to) {
  OpenWindow();
  LoadTileSheets();
  BuildBusyLevel();
  coordinate = from;
  DrawView();
  for (auto _ : state) {
    coordinate = coordinate == from ? to : from;
    DrawView();
    benchmark::ClobberMemory();
  }
}

// A step east or west that leaves the view where it is (it moves every other column).
void BM_DrawView(benchmark::State& state) { RedrawSteps(state, hero.x, 41, 42); }
BENCHMARK(BM_DrawView)->Unit(benchmark::kMicrosecond);

// A step north or south moves the view a row, so every cell of it may show something new.
void BM_DrawViewScrolling(benchmark::State& state) { RedrawSteps(state, hero.y, 40, 41); }
BENCHMARK(BM_DrawViewScrolling)->Unit(benchmark::kMicrosecond);

// The yardstick for the redraw: copying one whole page, which no redraw can beat by much.
void BM_FrameCopy(benchmark::State& state) {
  const std::vector<uint32_t> from(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0x123456);
  std::vector<uint32_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
