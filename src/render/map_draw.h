// SPDX-License-Identifier: MIT
#pragma once
// The map cells of a frame: the back tile, then the front tile, of each cell in a range.
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "render/visible_cells.h"
#include "world.h"

namespace wander::render {

// Draws one map cell at its grid position (8 * column, 8 * row) under the current origin.
void DrawMapCell(const World& world, Canvas& canvas, const CellImage& tiles, std::int32_t column,
                 std::int32_t row);
// Draws the cells of `range`, top row first, left to right within a row.
void DrawMapCells(const World& world, Canvas& canvas, const CellImage& tiles,
                  const CellRange& range);

}  // namespace wander::render
