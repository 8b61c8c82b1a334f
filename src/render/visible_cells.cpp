// SPDX-License-Identifier: MIT
#include "render/visible_cells.h"

#include <algorithm>

#include "level/geometry.h"

namespace wander::render {
namespace {

constexpr std::int64_t kCell = geometry::kCellSize;

// The smallest n with n * kCell >= value.
std::int64_t CeilCells(std::int64_t value) {
  const std::int64_t q = value / kCell;
  return (value % kCell > 0) ? q + 1 : q;
}

std::int32_t Clamp(std::int64_t value, std::int32_t size) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::max(size, 0)));
}

}  // namespace

CellRange VisibleCells(const World& world) {
  // A cell at map pixel p is drawn when p >= scroll - 8 and p < scroll + extent. Worked in 64
  // bits so that no scroll value can overflow the bounds.
  const std::int64_t sx = world.scrollx;
  const std::int64_t sy = world.scrolly;
  const std::int64_t view_width = geometry::kViewWidth;
  const std::int64_t view_height = geometry::kViewHeight;
  CellRange range;
  range.column_begin = Clamp(CeilCells(sx - kCell), world.mapw);
  range.column_end = Clamp(CeilCells(sx + view_width), world.mapw);
  range.row_begin = Clamp(CeilCells(sy - kCell), world.maph);
  range.row_end = Clamp(CeilCells(sy + view_height), world.maph);
  return range;
}

}  // namespace wander::render
