// SPDX-License-Identifier: MIT
#include "game/title_logo.h"

#include <array>
#include <string_view>

namespace wander {
namespace {

// Six letters of five blocks, a block of air between them.
constexpr std::array<std::string_view, 7> kGrid = {
    "#...#..###..#...#.####..#####.####.", "#...#.#...#.##..#.#...#.#.....#...#",
    "#...#.#...#.#.#.#.#...#.#.....#...#", "#.#.#.#####.#.#.#.#...#.####..####.",
    "#.#.#.#...#.#..##.#...#.#.....#.#..", "##.##.#...#.#...#.#...#.#.....#..#.",
    "#...#.#...#.#...#.####..#####.#...#",
};

template <typename F>
void ForEachBlock(F&& f) {
  for (std::size_t row = 0; row < kGrid.size(); ++row) {
    for (std::size_t column = 0; column < kGrid[row].size(); ++column) {
      if (kGrid[row][column] == '#') f(static_cast<float>(column), static_cast<float>(row));
    }
  }
}

}  // namespace

void DrawTitleLogo(Canvas& canvas, int x, int y) {
  constexpr float kBlock = static_cast<float>(kLogoBlock);
  canvas.SetDrawOrigin(static_cast<float>(x), static_cast<float>(y));
  // A drop shadow, then the ink outline, then the letters: the name reads over any scene.
  canvas.SetDrawColor(0x5e, 0x30, 0x94);
  ForEachBlock(
      [&](float c, float r) { canvas.FillRect(c * kBlock + 2, r * kBlock + 2, kBlock, kBlock); });
  canvas.SetDrawColor(0x1c, 0x14, 0x26);
  ForEachBlock([&](float c, float r) {
    canvas.FillRect(c * kBlock - 1, r * kBlock - 1, kBlock + 2, kBlock + 2);
  });
  ForEachBlock([&](float c, float r) {
    // Yellow above, orange below, as the light falls from above (the art's palette).
    if (r < 4.0f) {
      canvas.SetDrawColor(0xff, 0xe0, 0x4a);
    } else {
      canvas.SetDrawColor(0xf5, 0x8c, 0x24);
    }
    canvas.FillRect(c * kBlock, r * kBlock, kBlock, kBlock);
  });
  canvas.SetDrawOrigin(0.0f, 0.0f);
  canvas.SetDrawColor(255, 255, 255);
}

}  // namespace wander
