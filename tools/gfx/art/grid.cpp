// SPDX-License-Identifier: MIT
#include "grid.h"

namespace wander::art {

// Builds each result by visiting its pixels and reading the source pixel that belongs there,
// leaving the argument unchanged.
Grid Mirror(const Grid& grid) {
  Grid out = grid;
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) out.At(x, y) = grid.At(grid.width - 1 - x, y);
  return out;
}

Grid Flip(const Grid& grid) {
  Grid out = grid;
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) out.At(x, y) = grid.At(x, grid.height - 1 - y);
  return out;
}

Grid TurnClockwise(const Grid& grid) {
  // Width and height swap. On an 8x8 grid, out (7, 0) reads source (0, 0): top left goes to top
  // right.
  Grid out = Grid::Blank(grid.height, grid.width);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.At(x, y) = grid.At(y, grid.height - 1 - x);
  return out;
}

Grid TurnCounterClockwise(const Grid& grid) {
  Grid out = Grid::Blank(grid.height, grid.width);
  // Here out (0, 7) reads source (0, 0): top left goes to bottom left.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.At(x, y) = grid.At(grid.width - 1 - y, x);
  return out;
}

}  // namespace wander::art
