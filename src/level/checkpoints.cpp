// SPDX-License-Identifier: MIT
#include "level/checkpoints.h"

#include <cstdint>

#include "level/tile_kinds.h"

namespace wander {

void Uncheckpoints(TileGrid& frontmap, VisLog& log) {
  frontmap.ForEach([&](std::int32_t column, std::int32_t row, TTile& tile) {
    if (RoleOf(tile.idx) == Role::kCheckpoint) log.Set(tile, column, row, 1);
  });
}

}  // namespace wander
