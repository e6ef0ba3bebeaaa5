// The tile view: the 40x21 cells around the character, and the redraw of the play screen.
#include "views/tile_view.h"

#include <array>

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

// One cell of the view: terrain, found trap, item, monster in sight, and the shade over it.
void DrawViewCell(int cx, int cy, int px, int py, int radius, int slot) {
  const int cell = Cell(cx, cy);
  if (level.visible[cell] != 1) {
    DrawPicture(MapPicture(kNotInViewTile), px, py, false);
    return;
  }
  const int tileKind = level.tiles[cell];
  DrawPicture(TerrainPicture(tileKind, level.layout, level.tileStyle), px, py, false);
  DrawPicture(TerrainOverlay(tileKind), px, py, true);

  const int32_t* trap = level.traps[cell];
  if (trap[kTrapPresent] == 1 && trap[kTrapFound] == 1) {
    const int tile = trap[kTrapPicture] == 1 ? kTrapTile : kOtherTrapTile;
    DrawPicture(MapPicture(tile), px, py, true);
  }

  const bool inSight = InSight(cx, cy);
  const Item& floor = level.floorItems[cell];
  if (floor.category != kNoItem) {
    DrawPicture(inSight ? ItemPicture(floor) : MapPicture(kItemMarkerTile), px, py, true);
  }

  if (slot != 0 && inSight) {
    const Monster& monster = level.monsters[slot - 1];
    DrawPicture(MonsterPicture(monster.kind), px, py, true);
    const float fraction = static_cast<float>(monster.hp) / static_cast<float>(monster.maxHp);
    if (fraction > 0) DrawHealthBar(px, py, fraction);
  }

  if (ChebyshevDistance({hero.x, hero.y}, {cx, cy}) > radius || !inSight) {
    DrawPicture(MapPicture(kShadeTile), px, py, true);
  }
}

}  // namespace

void DrawView() {
  SetPages(kHiddenPage, kShownPage);
  const int radius = SightRadius();
  const CellPos origin = ViewOrigin(hero.x, hero.y);
  const ViewSlots slots = SlotsInView(origin);
  BeginPictureBatch();
  for (int i = 0; i < kViewColumns; ++i) {
    for (int j = 0; j < kViewRows; ++j) {
      DrawViewCell(origin.x + i, origin.y + j, kTileSize * i, kTileSize * j, radius,
                   slots[i * kViewRows + j]);
    }
  }

  const int px = kTileSize * (hero.x - origin.x);
  const int py = kTileSize * (hero.y - origin.y);
  DrawPicture(MapPicture(kCharacterTile), px, py, true);
  EndPictureBatch();
  DrawHealthBar(px, py, static_cast<float>(hero.hp) / static_cast<float>(hero.maxHp));

  DrawStatusLine();
  DrawMiniMap();
  const int code = CheckUnderfoot();
  CopyPage();
  SetPages(kShownPage, kShownPage);
  PlayPickupSound(code);
}
