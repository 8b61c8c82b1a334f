// SPDX-License-Identifier: MIT
#pragma once
// The picture cell of a map tile at the world's tick, for drawing.
#include <cstdint>

#include "level/tile.h"
#include "world.h"

namespace wander::render {

inline std::int32_t DrawnCell(const World& world, const TTile& tile) {
  return tile.GetFrame(LayerOf(world.layers, tile), world.tick);
}

}  // namespace wander::render
