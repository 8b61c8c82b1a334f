#pragma once
// The front tiles whose vis a tick changed, noted where it happens (the tile effects and the
// checkpoint reset), so that a trace reports them without scanning the grid. Off unless a
// trace asks for it; the tick empties it first.
#include <cstdint>
#include <vector>

namespace wander {

struct VisWrite {
  std::int32_t column = 0;
  std::int32_t row = 0;
  std::uint8_t before = 0;  // the vis it had before this write
};

struct VisLog {
  bool on = false;
  std::vector<VisWrite> writes;  // in the order they happened; a cell may come more than once

  // Sets a front tile's vis, noting the change.
  template <typename Tile>
  void Set(Tile& tile, std::int32_t column, std::int32_t row, std::uint8_t vis) {
    if (on && tile.vis != vis) writes.push_back({column, row, tile.vis});
    tile.vis = vis;
  }
};

}  // namespace wander
