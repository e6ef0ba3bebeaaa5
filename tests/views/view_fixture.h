// A lit hand-built level and tile sheets whose every pixel tells which picture it came from.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "support/screen_fixture.h"
#include "support/temp_folder.h"

// The test sheets: a picture's pixel at sheet column c is (sheet << 16) | c. Each layer of the
// view paints only its own pixel row of the cell, the rest of its picture is magenta, so a
// glance at one row of a cell tells which picture of that layer was drawn there.
enum TestSheet { kNoSheet = 0, kItemSheetId = 1, kMapSheetId, kMonsterSheetId, kWeaponSheetId };
enum LayerRow {
  kTerrainRow = 14,  // terrain pictures are opaque over the whole cell; this row is terrain only
  kDoorRow = 2,
  kOrderRow = 3,  // every picture drawn over the terrain paints it: the last one drawn shows
  kTrapRow = 4,
  kItemRow = 6,
  kMonsterRow = 8,
  kShadeRow = 10,
  kCharacterRow = 12,
};

struct PictureSource {
  int sheet;   // kNoSheet when the pixel came from no test picture
  int column;  // the sheet column of the pixel
  bool operator==(const PictureSource&) const = default;
};

void PaintTestSheets();
// Which sheet column the pixel at row `row` of view cell (i, j), column 0 of the cell, shows.
PictureSource SourceAt(int page, int i, int j, int row);
uint32_t PagePixel(int page, int x, int y);
constexpr PictureSource MapTileSource(int n) { return {kMapSheetId, 16 * n}; }
constexpr PictureSource ItemTileSource(int n) { return {kItemSheetId, 16 * n}; }

// Every cell of 0..79 floor, visible and seen; character at (40, 40) seeing 30 cells, 20/20 hp.
class ViewTest : public ScreenTest {
 protected:
  void SetUp() override;
  // Puts an item of category and id with the name on (x, y).
  static Item& PlaceItem(int x, int y, int category, int id, const char* name);
  // Fills monster slot s (1..15) with kind standing on (x, y).
  static Monster& PlaceMonster(int slot, int kind, int x, int y, int hp, int maxHp);
};

// While it lives, the working folder is a temporary one whose sounds/ holds the pick-up effects,
// and sound is on with a fresh effect table.
struct SoundFolder {
  SoundFolder();
  ~SoundFolder();
  SoundFolder(const SoundFolder&) = delete;
  SoundFolder& operator=(const SoundFolder&) = delete;
  TempFolder folder;
};
// How often the headless mixer log shows a sample of the effect file started.
int PlaysOf(const std::string& file);
