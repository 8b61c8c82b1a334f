#pragma once
// The picture cell of a tile at a tick, for drawing.
#include <cstdint>

#include "level/tile.h"

namespace wander::render {

// GetFrame's answer, or -1 for a tile that belongs to no layer (a sprite made before any level
// was loaded): such a tile has nothing to show.
inline std::int32_t DrawnCell(const TTile& tile, std::int32_t tick) {
  return tile.layer ? tile.GetFrame(tick) : -1;
}

}  // namespace wander::render
