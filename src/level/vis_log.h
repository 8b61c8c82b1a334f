// SPDX-License-Identifier: MIT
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
  // Every change of a front tile's vis since the level began, logged or not: a body at rest
  // (player/rest.h) knows from it that nothing it could meet has changed.
  std::uint64_t changes = 0;

  // Sets a front tile's vis, noting the change.
  template <typename Tile>
  void Set(Tile& tile, std::int32_t column, std::int32_t row, std::uint8_t vis) {
    if (tile.vis != vis) {
      ++changes;
      if (on) writes.push_back({column, row, tile.vis});
    }
    tile.vis = vis;
  }
};

}  // namespace wander
