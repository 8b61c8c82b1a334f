// SPDX-License-Identifier: MIT
#pragma once
// What every level that the loader or the text parser hands out promises the rest of the game.
#include "level/level_file.h"

namespace wander::fuzz {

// Fails (targets.h) unless the level can be indexed without checks: a size within the limits,
// a layer 0, layer k with id k, grids of the map's size, a tile in every back cell, and every
// tile on one of the level's own layers.
void CheckLevel(const LevelData& level);
// The same size, layers and tiles (kind and layer number) in both.
bool SameLevel(const LevelData& a, const LevelData& b);

}  // namespace wander::fuzz
