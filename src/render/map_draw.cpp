// SPDX-License-Identifier: MIT
#include "render/map_draw.h"

#include "level/geometry.h"
#include "render/tile_cell.h"

namespace wander::render {
namespace {

// Draws nothing for a null tile or a negative cell number, so whatever is already on the canvas
// there stays visible.
void DrawTile(const World& world, const TTile* tile, Canvas& canvas, const CellImage& tiles,
              float x, float y) {
  if (tile == nullptr) return;
  const std::int32_t cell = DrawnCell(world, *tile);
  if (cell >= 0) canvas.DrawCell(tiles, x, y, cell);
}

}  // namespace

void DrawMapCell(const World& world, Canvas& canvas, const CellImage& tiles, std::int32_t column,
                 std::int32_t row) {
  // Map pixels, not picture pixels: column 5 gives x = 40, which the draw origin set from the
  // scroll then shifts.
  const float x = static_cast<float>(column * geometry::kCellSize);
  const float y = static_cast<float>(row * geometry::kCellSize);
  DrawTile(world, world.backmap.At(column, row), canvas, tiles, x, y);
  // Must come second, so that the front tile covers the back one.
  DrawTile(world, world.frontmap.At(column, row), canvas, tiles, x, y);
}

void DrawMapCells(const World& world, Canvas& canvas, const CellImage& tiles,
                  const CellRange& range) {
  // Both end bounds are exclusive, so an empty range draws nothing.
  for (std::int32_t row = range.row_begin; row < range.row_end; ++row) {
    for (std::int32_t column = range.column_begin; column < range.column_end; ++column) {
      DrawMapCell(world, canvas, tiles, column, row);
    }
  }
}

}  // namespace wander::render
