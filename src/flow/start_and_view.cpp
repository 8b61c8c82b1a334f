// SPDX-License-Identifier: MIT
// Where a figure enters the level and the part of the map the view shows.
#include <algorithm>
#include <cstdint>

#include "flow/engine.h"
#include "level/geometry.h"
#include "level/tile_kinds.h"

namespace wander::Engine {

using namespace geometry;

std::array<std::int32_t, 2> FindStart(const World& world) {
  std::array<std::int32_t, 2> start{-1, 0};
  world.frontmap.ForEach([&](std::int32_t column, std::int32_t row, const TTile& tile) {
    // The first spawn marker counts only while nothing is found; an active checkpoint
    // (vis 0) wins over everything before it.
    const Role role = RoleOf(tile.idx);
    if (role == Role::kSpawn && start[0] == -1) {
      start = {column, row};
    } else if (role == Role::kCheckpoint && tile.vis == 0) {
      start = {column, row};
    }
  });
  return start;
}

int ScrollMap(World& world, std::int32_t dx, std::int32_t dy) {
  // The upper bound comes last and wins: a map smaller than the view lines up with its right
  // and bottom edges, at a negative scroll.
  std::int64_t sx = std::int64_t{world.scrollx} + dx;
  std::int64_t sy = std::int64_t{world.scrolly} + dy;
  sx = std::max<std::int64_t>(0, sx);
  sy = std::max<std::int64_t>(0, sy);
  sx = std::min<std::int64_t>(std::int64_t{world.mapw} * kCellSize - kViewWidth, sx);
  sy = std::min<std::int64_t>(std::int64_t{world.maph} * kCellSize - kViewHeight, sy);
  world.scrollx = static_cast<std::int32_t>(sx);
  world.scrolly = static_cast<std::int32_t>(sy);
  return 0;
}

int ScrollToStart(World& world) {
  // The spawn cell's top-left pixel into the same follow box as the figure's.
  const auto [column, row] = FindStart(world);
  const std::int64_t px = std::int64_t{column} * kCellSize;
  const std::int64_t py = std::int64_t{row} * kCellSize;
  auto clamp32 = [](std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  };
  ScrollMap(world, clamp32(std::max<std::int64_t>(0, px - world.scrollx - kFollowRight)),
            clamp32(std::max<std::int64_t>(0, py - world.scrolly - kFollowBottom)));
  ScrollMap(world, clamp32(std::min<std::int64_t>(0, px - world.scrollx - kFollowLeft)),
            clamp32(std::min<std::int64_t>(0, py - world.scrolly - kFollowTop)));
  return 0;
}

}  // namespace wander::Engine
