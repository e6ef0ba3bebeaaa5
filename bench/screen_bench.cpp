// How fast the screen services draw: a full page of text and a full tile view of pictures.
#include <benchmark/benchmark.h>

#include <string>

#include "presentation/screen.h"

namespace {

void PrintFullScreenOfText(benchmark::State& state) {
  ResetScreen();
  const std::string line(kTextColumns, 'M');
  for (auto _ : state) {
    for (int row = 1; row <= kTextRows; ++row) {
      MoveCursor(row, 1);
      PrintText(line, false);
    }
    benchmark::DoNotOptimize(PagePixels(0));
  }
  state.SetItemsProcessed(state.iterations() * kTextColumns * kTextRows);
}
BENCHMARK(PrintFullScreenOfText);

// The play screen's view: 40 by 21 tiles of 16 by 16 pixels, drawn with transparency.
void DrawTileView(benchmark::State& state) {
  ResetScreen();
  Image sheet = CreateImage(320, 16);
  for (size_t i = 0; i < sheet.pixels.size(); ++i) {
    if (i % 7 != 0) sheet.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
  }
  Image tile;
  GrabTile(sheet, 32, 0, 47, 15, tile);
  for (auto _ : state) {
    for (int x = 0; x < 40; ++x) {
      for (int y = 0; y < 21; ++y) DrawTile(tile, 16 * x, 16 * y, true);
    }
    benchmark::DoNotOptimize(PagePixels(0));
  }
  state.SetItemsProcessed(state.iterations() * 40 * 21);
}
BENCHMARK(DrawTileView);

}  // namespace
