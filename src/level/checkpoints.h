// SPDX-License-Identifier: MIT
#pragma once
// The checkpoints of a map: reaching one checks every other out again.
#include "level/tile_grid.h"
#include "level/vis_log.h"

namespace wander {

// Shows every checkpoint of the front grid again (vis 1), so that none is the active one,
// noting in `log` those that change.
void Uncheckpoints(TileGrid& frontmap, VisLog& log);

}  // namespace wander
