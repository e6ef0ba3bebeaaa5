// The tile view: the 40x21 cells around the character, and the redraw of the play screen.
#include "views/tile_view.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/geometry.h"
#include "core/records.h"
#include "core/sight.h"
#include "items/underfoot.h"
#include "monsters/monster_slots.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"
#include "presentation/view_frame.h"
#include "views/health_bar.h"
#include "views/mini_map.h"
#include "views/status_line.h"
#include "views/tile_view_pictures.h"

namespace {

// The page the view is composed on while the player still sees the previous picture.
constexpr int kHiddenPage = 1;
constexpr int kShownPage = 0;

// The monster slot standing on each cell of the view, as MonsterAt gives it (the lowest slot
// first), filled once per redraw: asking every slot for every cell costs more than the drawing.
using ViewSlots = std::array<int, kViewColumns * kViewRows>;

ViewSlots SlotsInView(CellPos origin) {
  ViewSlots slots{};
  for (int slot = kMonsterSlots; slot >= 1; --slot) {
    const Monster& monster = level.monsters[slot - 1];
    const int i = monster.x - origin.x;
    const int j = monster.y - origin.y;
    if (monster.kind > 0 && i >= 0 && i < kViewColumns && j >= 0 && j < kViewRows) {
      slots[i * kViewRows + j] = slot;
    }
  }
  return slots;
}

// What one cell of the view shows, layer by layer in drawing order. Equal layers draw equal
// pixels, so a cell whose layers are those it was drawn with last time is left as it is.
struct CellLayers {
  Picture ground;   // the terrain, or the picture of a cell out of view (opaque)
  Picture overlay;  // an open door over the floor
  Picture trap;     // a found trap
  Picture item;     // what lies there, or the marker of an item out of sight
  Picture monster;  // a monster in sight
  float bar = 0;    // its health bar's fraction, 0 without a bar
  bool shade = false;
  // The bar of a monster in the cell below covers this cell's foot row, after its shade.
  float barBelow = 0;
  bool operator==(const CellLayers&) const = default;
};

constexpr int kViewCells = kViewColumns * kViewRows;
using ViewLayers = std::array<CellLayers, kViewCells>;
using ViewCells = std::array<bool, kViewCells>;

CellLayers LayersOf(int cx, int cy, int radius, int slot) {
  CellLayers layers;
  const int cell = Cell(cx, cy);
  if (level.visible[cell] != 1) {
    layers.ground = MapPicture(kNotInViewTile);
    return layers;
  }
  const int tileKind = level.tiles[cell];
  layers.ground = TerrainPicture(tileKind, level.layout, level.tileStyle);
  layers.overlay = TerrainOverlay(tileKind);

  const int32_t* trap = level.traps[cell];
  if (trap[kTrapPresent] == 1 && trap[kTrapFound] == 1) {
    layers.trap = MapPicture(trap[kTrapPicture] == 1 ? kTrapTile : kOtherTrapTile);
  }

  const bool inSight = InSight(cx, cy);
  const Item& floor = level.floorItems[cell];
  if (floor.category != kNoItem) {
    layers.item = inSight ? ItemPicture(floor) : MapPicture(kItemMarkerTile);
  }

  if (slot != 0 && inSight) {
    const Monster& monster = level.monsters[slot - 1];
    layers.monster = MonsterPicture(monster.kind);
    const float fraction = static_cast<float>(monster.hp) / static_cast<float>(monster.maxHp);
    if (fraction > 0 && level.healthBars != 0) layers.bar = fraction;
  }

  layers.shade = ChebyshevDistance({hero.x, hero.y}, {cx, cy}) > radius || !inSight;
  return layers;
}

void DrawLayers(const CellLayers& layers, int px, int py) {
  DrawPicture(layers.ground, px, py, false);
  DrawPicture(layers.overlay, px, py, true);
  DrawPicture(layers.trap, px, py, true);
  DrawPicture(layers.item, px, py, true);
  DrawPicture(layers.monster, px, py, true);
  if (layers.bar > 0) DrawHealthBar(px, py, layers.bar);
  if (layers.shade) DrawPicture(MapPicture(kShadeTile), px, py, true);
}

int ViewIndex(int i, int j) { return i * kViewRows + j; }

// A health bar of the cell (i, j) with this fraction runs over its own top row and the foot row
// of the cell above; a bar near full length ends in the next column, and one longer than the
// cell (or shorter than nothing, the character's) anywhere along those two rows.
void MarkBarCells(int i, int j, float fraction, ViewCells& cells) {
  int first = i;
  int last = i;
  if (!(fraction >= 0 && fraction <= 1)) {
    first = 0;
    last = kViewColumns - 1;
  } else if (fraction > 0.9f) {
    last = std::min(i + 1, kViewColumns - 1);
  }
  for (int column = first; column <= last; ++column) {
    cells[ViewIndex(column, j)] = true;
    if (j > 0) cells[ViewIndex(column, j - 1)] = true;
  }
}

// What the view was last drawn with on the hidden page, and when.
struct KeptView {
  bool drawn = false;
  uint64_t drawnAt = 0;
  int sheetLoads = 0;
  ViewLayers layers;
  ViewCells characterCells{};  // the cells under the character's picture and bar
};
KeptView kept;

// Whether anything has drawn over the cell (i, j) on the hidden page since the view was drawn.
bool DrawnOverSince(int i, int j, uint64_t since) {
  for (int row = 2 * j + 1; row <= 2 * j + 2; ++row) {
    for (int column = 2 * i + 1; column <= 2 * i + 2; ++column) {
      if (CellDrawnAt(kHiddenPage, row, column) > since) return true;
    }
  }
  return false;
}

// The cells to draw anew: all of them the first time, after the sheets changed or when a cell
// has no ground picture to cover what was there; else those whose layers changed, those drawn
// over since, and those the character covered or covers.
ViewCells CellsToDraw(const ViewLayers& layers, const ViewCells& characterCells) {
  ViewCells cells{};
  bool whole = !kept.drawn || kept.sheetLoads != TileSheetLoads();
  for (const CellLayers& cell : layers) whole = whole || cell.ground.sheet == TileSheet::kNone;
  for (int i = 0; i < kViewColumns; ++i) {
    for (int j = 0; j < kViewRows; ++j) {
      const int k = ViewIndex(i, j);
      cells[k] = whole || !(layers[k] == kept.layers[k]) || kept.characterCells[k] ||
                 characterCells[k] || DrawnOverSince(i, j, kept.drawnAt);
    }
  }
  return cells;
}

}  // namespace

void DrawView() {
  SetPages(kHiddenPage, kShownPage);
  const int radius = SightRadius();
  const CellPos origin = ViewOrigin(hero.x, hero.y);
  const ViewSlots slots = SlotsInView(origin);
  ViewLayers layers;
  for (int i = 0; i < kViewColumns; ++i) {
    for (int j = 0; j < kViewRows; ++j) {
      const int k = ViewIndex(i, j);
      layers[k] = LayersOf(origin.x + i, origin.y + j, radius, slots[k]);
      if (j > 0) layers[k - 1].barBelow = layers[k].bar;
    }
  }
  const int hi = hero.x - origin.x;
  const int hj = hero.y - origin.y;
  const float health = static_cast<float>(hero.hp) / static_cast<float>(hero.maxHp);
  ViewCells characterCells{};
  if (hi < 0 || hi >= kViewColumns || hj < 0 || hj >= kViewRows) {
    // A character off its level (never in play) is drawn over what it overlaps wherever it is.
    characterCells.fill(true);
  } else {
    characterCells[ViewIndex(hi, hj)] = true;
    if (level.healthBars != 0) MarkBarCells(hi, hj, health, characterCells);
  }
  ViewCells cells = CellsToDraw(layers, characterCells);

  BeginPictureBatch();
  for (int i = 0; i < kViewColumns; ++i) {
    for (int j = 0; j < kViewRows; ++j) {
      const int k = ViewIndex(i, j);
      if (!cells[k]) continue;
      DrawLayers(layers[k], kTileSize * i, kTileSize * j);
      // The cells drawn after this one must be drawn again when it changed what lies under
      // them: its bar reaching into the next column, or its foot row over the bar from below.
      if (layers[k].bar > 0) MarkBarCells(i, j, layers[k].bar, cells);
      if (layers[k].barBelow > 0) cells[k + 1] = true;
    }
  }

  const int px = kTileSize * hi;
  const int py = kTileSize * hj;
  DrawPicture(MapPicture(kCharacterTile), px, py, true);
  EndPictureBatch();
  DrawHealthBar(px, py, health);
  // Field by field: building a whole KeptView first would copy the layers twice on every redraw.
  kept.drawn = true;
  kept.drawnAt = DrawingClock();
  kept.sheetLoads = TileSheetLoads();
  kept.layers = layers;
  kept.characterCells = characterCells;

  DrawStatusLine();
  DrawMiniMap();
  const int code = CheckUnderfoot();
  CopyPage();
  SetPages(kShownPage, kShownPage);
  PlayPickupSound(code);
}
