// The tile view: the 40x21 cells around the character, what lies underfoot, and the redraw.
#include "presentation/tile_view.h"

#include <array>
#include <string>

#include "audio/sound.h"
#include "core/random.h"
#include "core/records.h"
#include "core/sight.h"
#include "core/treasures.h"
#include "items/catalogue.h"
#include "presentation/messages.h"
#include "presentation/screen.h"
#include "presentation/status.h"
#include "presentation/tile_sheets.h"
#include "presentation/tile_view_pictures.h"

namespace {

constexpr int kViewColumns = 40;
constexpr int kViewRows = 21;
constexpr int kLastCell = 79;

// The page the view is composed on while the player still sees the previous picture.
constexpr int kHiddenPage = 1;
constexpr int kShownPage = 0;

constexpr int kSomeCoins = 104;
constexpr int kBagOfCoins = 105;

// The line for a staircase underfoot when no item lies on it.
struct StairsLine {
  int tileKind;
  const char* text;
};
constexpr StairsLine kStairsLines[] = {{kDownStairs, "Stairs down"}, {kUpStairs, "Stairs up"}};

// The effect played when something is collected, by a range of kind codes.
struct PickupSound {
  int firstCode;
  int lastCode;
  int effect;
};
constexpr PickupSound kPickupSounds[] = {{901, 906, kUseItemSound},
                                         {kSomeCoins, kBagOfCoins, kCoinSound}};

void CollectTreasure(Item& floor, const Treasure& treasure) {
  hero.*treasure.found = 1;
  hero.*treasure.modifier += kTreasureBonus;
  hero.experience += kTreasureExperience;
  hero.totalExperience += kTreasureExperience;
  floor.category = kNoItem;
}

void CollectCoins(Item& floor) {
  const int amount = floor.word[kSupplyAmount];
  hero.coins += amount;
  hero.experience += amount;
  hero.totalExperience += amount;
  ClearItem(floor);
}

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

  if (ChebyshevDistance(hero.x, cx, hero.y, cy) > radius || !inSight) {
    DrawPicture(MapPicture(kShadeTile), px, py, true);
  }
}

}  // namespace

CellPos ViewOrigin(int x, int y) {
  // x - 19.5 rounded half to even: the view moves two columns at a time.
  int left = RoundHalfEven(x - 19.5);
  int top = y - (kViewRows / 2);
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (left + kViewColumns - 1 > kLastCell) left = kLastCell + 1 - kViewColumns;
  if (top + kViewRows - 1 > kLastCell) top = kLastCell + 1 - kViewRows;
  return {left, top};
}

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

int CheckUnderfoot() {
  const int cell = Cell(hero.x, hero.y);
  Item& floor = level.floorItems[cell];
  if (floor.category > 0) {
    const int code = ItemKindCode(floor);
    const std::string text = ItemName(floor);
    for (const Treasure& treasure : kTreasures) {
      if (treasure.code == code) CollectTreasure(floor, treasure);
    }
    if (code == kSomeCoins || code == kBagOfCoins) CollectCoins(floor);
    ShowMessage(text);
    return code;
  }
  for (const StairsLine& stairs : kStairsLines) {
    if (level.tiles[cell] == stairs.tileKind) ShowMessage(stairs.text);
  }
  return 0;
}

void PlayPickupSound(int code) {
  for (const PickupSound& sound : kPickupSounds) {
    if (code >= sound.firstCode && code <= sound.lastCode) PlaySoundEffect(sound.effect);
  }
}
