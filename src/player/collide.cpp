// SPDX-License-Identifier: MIT
// Collision of a figure with the two tile grids.
#include <algorithm>
#include <array>

#include "level/geometry.h"
#include "level/tile_kinds.h"
#include "player/player.h"
#include "player/probes.h"
#include "player/trunc.h"
#include "world.h"

namespace wander {
namespace {

// Standing, walking, airborne and dropping: the full height, 14 pixels.
constexpr std::array<Probe, 6> kStandardProbes{{
    {-4, -14, 2, 1},
    {-4, -8, 2, 0},
    {-4, 0, 2, 0},
    {4, -14, -2, 1},
    {4, -8, -2, 0},
    {4, 0, -2, 0},
}};
// Spinning and dying: a curled-up body.
constexpr std::array<Probe, 6> kSmallProbes{{
    {-4, -13, 1, 1},
    {-4, -8, 1, 0},
    {-4, -3, 1, -1},
    {4, -13, -1, 1},
    {4, -8, -1, 0},
    {4, -3, -1, -1},
}};
// Dead: lying flat.
constexpr std::array<Probe, 4> kLowProbes{{
    {-4, -7, 1, 0},
    {-4, 0, 1, 0},
    {4, -7, -1, 0},
    {4, 0, -1, 0},
}};
// Sliding: low and long, so it fits under a low ceiling.
constexpr std::array<Probe, 4> kSlideProbes{{
    {-6, -7, 1, 0},
    {-6, 0, 1, 0},
    {6, -7, -1, 0},
    {6, 0, -1, 0},
}};

// The cell of a pixel; -7..-1 fall into cell 0 since division truncates toward zero.
constexpr std::int32_t CellOf(std::int32_t pixel) { return pixel / geometry::kCellSize; }

}  // namespace

std::span<const Probe> ProbeSetFor(std::int32_t action) {
  switch (action) {
    case kSpinJump:
    case kDying: return kSmallProbes;
    case kDead: return kLowProbes;
    case kSlide: return kSlideProbes;
    default: return kStandardProbes;
  }
}

int TPlayer::CollidePoints(World& world, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                           std::int32_t y1, TouchedTile& tile) {
  // A cell outside the grid holds no tile: it neither blocks nor acts.
  const TTile* back = world.backmap.At(CellOf(x0), CellOf(y0));
  bool blocked = false;
  if (back != nullptr) {
    blocked = back->Blocks(LayerOf(world.layers, *back), world.tick);
    met_animated = met_animated || KindOf(back->idx).frames > 1;
  }
  const std::int32_t column = CellOf(x1);
  const std::int32_t row = CellOf(y1);
  if (TTile* front = world.frontmap.At(column, row)) {
    blocked = blocked || front->Blocks(LayerOf(world.layers, *front), world.tick);
    met_animated = met_animated || KindOf(front->idx).frames > 1;
    tile = {front, column, row};
  }
  return blocked ? 1 : 0;
}

int TPlayer::Collide(World& world, float px, float py, std::vector<TouchedTile>& tiles) {
  int hit = 0;
  for (const Probe& probe : ProbeSetFor(action)) {
    const std::int32_t bx = Trunc(px + static_cast<float>(probe.ox));
    const std::int32_t by = Trunc(py + static_cast<float>(probe.oy));
    TouchedTile met;
    if (CollidePoints(world, bx, by, WrapAdd(bx, probe.ex), WrapAdd(by, probe.ey), met) != 0)
      hit = 1;
    if (met.tile != nullptr && std::find(tiles.begin(), tiles.end(), met) == tiles.end()) {
      tiles.push_back(met);
    }
  }
  return hit;
}

}  // namespace wander
