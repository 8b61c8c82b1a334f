// SPDX-License-Identifier: MIT
#pragma once
// The checkpoints of a map: reaching one checks every other out again. A level starts with
// every checkpoint out (vis 1); the checkpoints the rules check in are kept in a short list, so
// that checking them out again touches those alone, not the whole grid: a map of millions of
// checkpoints costs no more a touch than a map of two.
#include <cstdint>
#include <vector>

#include "level/tile_grid.h"
#include "level/vis_log.h"

namespace wander {

struct CheckpointCell {
  std::int32_t column = 0;
  std::int32_t row = 0;
};

// The checkpoints checked in (vis 0) since the level's load; every other one is out. In play
// there is one at most.
struct CheckedInCheckpoints {
  std::vector<CheckpointCell> cells;
};

// Checks every checkpoint of the front grid out again (vis 1), so that none is the active one,
// noting in `log`, in reading order, those that change.
void Uncheckpoints(TileGrid& frontmap, CheckedInCheckpoints& checked_in, VisLog& log);
// Makes the checkpoint `tile` at (column, row) the active one (vis 0), noting it in `log`.
void CheckIn(TTile& tile, std::int32_t column, std::int32_t row, CheckedInCheckpoints& checked_in,
             VisLog& log);

}  // namespace wander
