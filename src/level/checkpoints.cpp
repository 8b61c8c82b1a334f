// SPDX-License-Identifier: MIT
#include "level/checkpoints.h"

#include <algorithm>

#include "level/tile_kinds.h"

namespace wander {

// CheckIn sets a tile's vis to 0 through the log and lists its cell; Uncheckpoints sets listed
// checkpoints back to 1 and empties the list. CheckIn drops no earlier entry, so Uncheckpoints
// goes first where one is to stay active.
void Uncheckpoints(TileGrid& frontmap, CheckedInCheckpoints& checked_in, VisLog& log) {
  std::vector<CheckpointCell>& cells = checked_in.cells;
  // In reading order, as a scan of the grid would meet them.
  std::sort(cells.begin(), cells.end(), [](const CheckpointCell& a, const CheckpointCell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  for (const CheckpointCell& cell : cells) {
    TTile* tile = frontmap.At(cell.column, cell.row);
    // A listed cell now without a tile, or with another kind, is passed over.
    if (tile != nullptr && RoleOf(tile->idx) == Role::kCheckpoint)
      log.Set(*tile, cell.column, cell.row, 1);
  }
  cells.clear();
}

void CheckIn(TTile& tile, std::int32_t column, std::int32_t row, CheckedInCheckpoints& checked_in,
             VisLog& log) {
  log.Set(tile, column, row, 0);
  checked_in.cells.push_back({column, row});
}

}  // namespace wander
