// SPDX-License-Identifier: MIT
// The cost of drawing into the canvas: single cells, a text line and a whole frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/canvas.h"

namespace wander {
namespace {

// Cells that look like art: each an opaque block of its own size and place with a soft,
// half-transparent rim and clear pixels around it.
CellImage MakeArtCells(int w, int h, int count) {
  Picture picture{w * 16, h * ((count + 15) / 16), {}};
  picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
  for (int cell = 0; cell < count; ++cell) {
    const int left = cell % 3, top = cell % 4, right = w - 1 - cell % 2, bottom = h - 1 - cell % 3;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const bool inside = x > left && x < right && y > top && y < bottom;
        const bool rim = !inside && x >= left && x <= right && y >= top && y <= bottom;
        const std::size_t i =
            ((static_cast<std::size_t>(cell / 16 * h + y) * picture.width) + cell % 16 * w + x) * 4;
        picture.rgba[i] = static_cast<std::uint8_t>(cell * 37);
        picture.rgba[i + 1] = static_cast<std::uint8_t>(x * 20);
        picture.rgba[i + 2] = static_cast<std::uint8_t>(y * 20);
        picture.rgba[i + 3] = inside ? 255 : rim ? 128 : 0;
      }
    }
  }
  return CellImage::Cut(picture, w, h, 0, count);
}

// The worst case for the clear and opaque shortcuts: every pixel independently clear (40%),
// opaque (50%) or half transparent (10%).
CellImage MakeNoiseCells(int w, int h, int count) {
  Picture picture{w * 16, h * ((count + 15) / 16), {}};
  picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    seed = seed * 1664525u + 1013904223u;
    const std::uint32_t pick = (seed >> 16) % 10;
    picture.rgba[i] = static_cast<std::uint8_t>(seed >> 8);
    picture.rgba[i + 1] = static_cast<std::uint8_t>(seed >> 12);
    picture.rgba[i + 2] = static_cast<std::uint8_t>(seed >> 20);
    picture.rgba[i + 3] = pick < 4 ? 0 : pick < 9 ? 255 : 128;
  }
  return CellImage::Cut(picture, w, h, 0, count);
}

void BM_DrawCell(benchmark::State& state, int size, bool tinted, bool noise) {
  const CellImage cells = noise ? MakeNoiseCells(size, size, 32) : MakeArtCells(size, size, 32);
  Canvas canvas;
  if (tinted) canvas.SetDrawColor(255, 128, 64);
  // Each pass draws one cell of the image at its own place, so that the cells vary as in a frame.
  int cell = 0, x = 0, y = 0;
  for (auto _ : state) {
    canvas.DrawCell(cells, static_cast<float>(x), static_cast<float>(y), cell);
    cell = (cell + 1) & 31;
    x = x >= 176 ? 0 : x + 8;
    y = y >= 128 ? 0 : y + 8;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_DrawCell, cell8, 8, false, false);
BENCHMARK_CAPTURE(BM_DrawCell, cell8_tinted, 8, true, false);
BENCHMARK_CAPTURE(BM_DrawCell, cell8_noise, 8, false, true);
BENCHMARK_CAPTURE(BM_DrawCell, cell16, 16, false, false);
BENCHMARK_CAPTURE(BM_DrawCell, cell16_noise, 16, false, true);

void BM_DrawString(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    canvas.DrawString("press LEFT or RIGHT", 24, 70);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawString);

// One frame as the game draws it: clear, the back and front grids of the 25x17 visible cells,
// the figures, the status strip's cells and its two texts: 950 cells in all.
void BM_Frame950Cells(benchmark::State& state, bool noise) {
  const CellImage tiles = noise ? MakeNoiseCells(8, 8, 256) : MakeArtCells(8, 8, 256);
  const CellImage figures = noise ? MakeNoiseCells(16, 16, 22) : MakeArtCells(16, 16, 22);
  Canvas canvas;
  for (auto _ : state) {
    canvas.ClearScreen();
    canvas.SetDrawOrigin(-3, 14 - 5);
    for (int grid = 0; grid < 2; ++grid) {
      for (int row = 0; row < 17; ++row) {
        for (int col = 0; col < 25; ++col) {
          canvas.DrawCell(tiles, static_cast<float>(col * 8), static_cast<float>(row * 8),
                          (row * 25 + col + grid * 7) % 256);
        }
      }
    }
    for (int i = 0; i < 20; ++i) {
      canvas.DrawCell(figures, 10.3f + static_cast<float>(i * 9), 60.1f, i % 22);
    }
    canvas.SetDrawOrigin(0, 0);
    canvas.SetDrawColor(40, 40, 80);
    canvas.FillRect(0, 0, 200, 14);
    canvas.SetDrawColor(255, 255, 255);
    for (int i = 0; i < 80; ++i) canvas.DrawCell(tiles, static_cast<float>(i % 25 * 8), 3, i);
    canvas.DrawString("Level: 12", 2, -1);
    canvas.DrawString("100", 150, -1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_Frame950Cells, art, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame950Cells, noise, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wander
