// SPDX-License-Identifier: MIT
#pragma once
// Auto-tiling for level texts: a key may name a terrain family alone ("grass-auto"), and each
// of its cells takes the piece that the art draws for its place in the shape: edges, outer and
// inner corners, fill or single, from which neighbours continue the terrain.
#include <cstdint>
#include <vector>

#include "level/tile_grid.h"

namespace wander {

// The eight neighbours of a cell, one bit each: set where the terrain continues.
enum Neighbour : std::uint8_t {
  kUp = 1,
  kUpRight = 2,
  kRight = 4,
  kDownRight = 8,
  kDown = 16,
  kDownLeft = 32,
  kLeft = 64,
  kUpLeft = 128,
};

// The piece (0..14 in the art's order, never the fill variant) for a cell whose neighbours in
// `same` continue the terrain: the piece whose drawn edges fit the open sides best.
std::int32_t ChooseTerrainPiece(std::uint8_t same);

// A cell of an auto key, placed in its grid as its family's fill until its piece is chosen.
struct AutoCell {
  std::int32_t column = 0, row = 0;
};

// Gives each of `cells` its piece. A neighbour continues the terrain when it holds a tile of
// the same family on the same layer (an auto cell or a piece written by hand); outside the map
// the terrain continues, as a wall goes on beyond the map's edge.
void AutoTile(TileGrid& grid, const std::vector<AutoCell>& cells);

}  // namespace wander
