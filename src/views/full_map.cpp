// The full map screen: the explored level at four times the mini-map's scale, with a legend.
#include "views/full_map.h"

#include <string>

#include "core/records.h"
#include "presentation/screen.h"
#include "views/mini_map.h"
#include "views/tile_view.h"

namespace {

constexpr uint32_t kMapBackground = 0x120A8F;
constexpr uint32_t kTitleColour = 0xFFFF00;

struct LegendEntry {
  const char* text;
  uint32_t colour;
};
constexpr LegendEntry kLegend[] = {
    {"                   Floor ", 0x808069},
    {"Water ", 0x0000FF},
    {"Wall ", 0xFFFFFF},
    {"Door ", 0xD2B48C},
    {"Stairs ", 0xFF8000},
    {"Items ", 0xFFFF00},
    {"Player ", 0x00FF00},
};

}  // namespace

void ShowFullMap() {
  SetColour(kTitleColour, kMapBackground);
  ClearScreen();
  DrawRectangle(157, 47, 489, 379, 0x964514, true);
  DrawExploredMap(4, 165, 55, 2);
  PrintCentered(2, "Current Map of Dungeon Level " + NumberText(level.depth));
  SetColour(0xFFFFFF, kMapBackground);
  PrintCentered(55, "Map Legend");
  MoveCursor(57, 1);
  for (const LegendEntry& entry : kLegend) {
    SetColour(entry.colour, kMapBackground);
    PrintText(entry.text, false);
  }
  WaitKey();
  FlushKeys();  // the key that closed the map must not also reach the command loop
  SetColour(kTitleColour, 0x000000);
  ClearScreen();
  DrawView();
}
