// The tile view's test level and self-describing tile sheets.
#include "views/view_fixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "audio/sound.h"
#include "items/catalogue.h"
#include "platform/headless/headless.h"
#include "presentation/messages.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"

namespace {

// SetUp builds cells 0..79 on both axes, so the hero at (40, 40) with vision 30 sees only built
// cells.
constexpr int kUsedCells = 80;

// The pixel row a map sheet tile paints, or -1 for the opaque terrain tiles.
int MapTileRow(int tile) {
  struct TileRow {
    int tile;
    int row;
  };
  // Listed map tiles are overlays that paint just their layer row and the order row; any tile not
  // listed counts as opaque terrain.
  constexpr TileRow kOverlays[] = {{3, kDoorRow},      {4, kDoorRow},      {14, kTrapRow},
                                   {15, kTrapRow},     {12, kItemRow},     {8, kShadeRow},
                                   {9, kCharacterRow}, {13, kCharacterRow}};
  for (const TileRow& overlay : kOverlays) {
    if (overlay.tile == tile) return overlay.row;
  }
  return -1;
}

// Each painted pixel holds sheetId from bit 16 up and its own column x below it, so sheet 3 at
// column 100 gives 0x30064; unpainted pixels stay as CreateImage left them.
Image PaintedSheet(int width, int sheetId, int row) {
  Image sheet = CreateImage(width, kTileSize);
  for (int x = 0; x < width; ++x) {
    // Only the map sheet mixes terrain and overlays, so its row is picked per tile from x /
    // kTileSize.
    const int paintedRow = sheetId == kMapSheetId ? MapTileRow(x / kTileSize) : row;
    for (int y = 0; y < kTileSize; ++y) {
      const bool overlay = paintedRow != -1;
      // Overlays also paint kOrderRow, so whichever is drawn last over a cell owns that cell's
      // order row.
      if (!overlay || paintedRow == y || y == kOrderRow) {
        sheet.pixels[y * width + x] = (static_cast<uint32_t>(sheetId) << 16) | x;
      }
    }
  }
  return sheet;
}

}  // namespace

// The weapon sheet paints the item row, so weapons show in the item layer; the map's -1 goes
// unused because map rows come from MapTileRow.
void PaintTestSheets() {
  ReplaceTileSheet(TileSheet::kItem, PaintedSheet(480, kItemSheetId, kItemRow));
  ReplaceTileSheet(TileSheet::kMap, PaintedSheet(320, kMapSheetId, -1));
  ReplaceTileSheet(TileSheet::kMonster, PaintedSheet(832, kMonsterSheetId, kMonsterRow));
  ReplaceTileSheet(TileSheet::kWeapon, PaintedSheet(784, kWeaponSheetId, kItemRow));
}

uint32_t PagePixel(int page, int x, int y) { return PagePixels(page)[y * 640 + x]; }

PictureSource SourceAt(int page, int i, int j, int row) {
  const uint32_t pixel = PagePixel(page, kTileSize * i, kTileSize * j + row);
  const int sheet = static_cast<int>(pixel >> 16);
  // Background or unpainted pixels decode to an id outside 1..4 and report kNoSheet with column 0.
  if (sheet < kItemSheetId || sheet > kWeaponSheetId) return {kNoSheet, 0};
  return {sheet, static_cast<int>(pixel & 0xFFFF)};
}

void ViewTest::SetUp() {
  ScreenTest::SetUp();
  ClearMessageLog();
  PaintTestSheets();
  level.layout = 2;
  level.tileStyle = 0;
  level.depth = 1;
  level.healthBars = 1;
  for (int x = 0; x < kUsedCells; ++x) {
    for (int y = 0; y < kUsedCells; ++y) {
      level.tiles[Cell(x, y)] = kFloor;
      level.visible[Cell(x, y)] = 1;
      level.seen[Cell(x, y)] = 1;
    }
  }
  hero.x = 40;
  hero.y = 40;
  hero.vision = 30;
  hero.maxHp = 20;
  hero.hp = 20;
  std::strcpy(hero.name, "Tester");
}

Item& ViewTest::PlaceItem(int x, int y, int category, int id, const char* name) {
  // Replaces whatever item already lay on (x, y); the returned reference lets a test set more
  // fields.
  Item& item = level.floorItems[Cell(x, y)];
  item.category = category;
  item.id = id;
  SetItemName(item, name);
  return item;
}

Monster& ViewTest::PlaceMonster(int slot, int kind, int x, int y, int hp, int maxHp) {
  Monster& monster = level.monsters[slot - 1];
  monster.kind = kind;
  monster.x = x;
  monster.y = y;
  monster.hp = hp;
  monster.maxHp = maxHp;
  return monster;
}

// Entering the temp folder first puts sounds/ and its two empty files inside it; the log is
// cleared before SoundInit so it holds only this init and the test's own calls.
SoundFolder::SoundFolder() : folder(EnterTempFolder()) {
  std::filesystem::create_directories("sounds");
  for (const char* file : {"coin.wav", "useitem.wav"}) std::ofstream(std::string("sounds/") + file);
  HeadlessSetSoundWorks(true);
  HeadlessSoundLog().clear();
  SoundInit();
}

SoundFolder::~SoundFolder() {
  SetSoundAvailable(false);
  LeaveTempFolder(folder);
}

int PlaysOf(const std::string& file) {
  // "sample load sounds/coin.wav -> 3" names a handle; "sample play 3 -> 4" starts it.
  std::map<std::string, std::string> fileOfHandle;
  int plays = 0;
  // A play counts only if its handle's load line came earlier in the log.
  for (const std::string& line : HeadlessSoundLog()) {
    std::istringstream words(line);
    std::string kind, action, what, arrow, result;
    words >> kind >> action >> what >> arrow >> result;
    if (kind != "sample") continue;
    if (action == "load") fileOfHandle[result] = what;
    if (action == "play" && fileOfHandle[what] == "sounds/" + file) ++plays;
  }
  return plays;
}
