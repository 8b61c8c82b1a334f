// SPDX-License-Identifier: MIT
#pragma once
// What the front tiles that a figure met in its tick do to it and to the game.
#include <vector>

namespace wander {

struct World;
struct TPlayer;
struct TouchedTile;

// Runs the effects of `touched`, in list order, each tile judged by its drawn cell at that
// moment; the figure's `touching` flags of this tick decide the side-dependent ones.
void ApplyTileEffects(World& world, TPlayer& figure, const std::vector<TouchedTile>& touched);

}  // namespace wander
