#include "level/checkpoints.h"

#include <cstdint>

#include "level/tile_kinds.h"

namespace wander {

void Uncheckpoints(TileGrid& frontmap) {
  for (std::int32_t row = 0; row < frontmap.height(); ++row) {
    for (std::int32_t column = 0; column < frontmap.width(); ++column) {
      TTile* tile = frontmap.At(column, row);
      if (tile != nullptr && RoleOf(tile->idx) == Role::kCheckpoint) tile->vis = 1;
    }
  }
}

}  // namespace wander
