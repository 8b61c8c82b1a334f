#include "level/tile_grid.h"

namespace wander {

TileGrid::TileGrid(std::int32_t width, std::int32_t height)
    : width_(width),
      height_(height),
      tiles_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
      present_(tiles_.size(), 0) {}

}  // namespace wander
