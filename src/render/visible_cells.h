// SPDX-License-Identifier: MIT
#pragma once
// Which map cells a frame draws, found from the view instead of by testing every cell, so that a
// frame costs the same on a small map and on the largest one.
#include <cstdint>

#include "world.h"

namespace wander::render {

// A half-open range of columns and rows: [column_begin, column_end) x [row_begin, row_end).
struct CellRange {
  std::int32_t column_begin = 0;
  std::int32_t column_end = 0;
  std::int32_t row_begin = 0;
  std::int32_t row_end = 0;
};

// The cells inside the map that overlap the view, plus the cell just left of it and just above
// it when the scroll is a multiple of 8 (the one above lands under the strip). Cells that lie
// wholly below the picture are left out: nothing of them could be seen.
CellRange VisibleCells(const World& world);

}  // namespace wander::render
