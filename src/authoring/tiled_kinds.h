// SPDX-License-Identifier: MIT
#pragma once
// What Tiled shows of a tile kind, from the kind table: its class (for Tiled's filters), its
// name and the cells it cycles through.
#include <cstdint>
#include <string>
#include <vector>

namespace wander {

// The name of the tileset of the tile kinds, by which a map names it.
inline constexpr const char* kTilesetName = "wander";

// Kinds a level may hold: 0..255, the tileset's tile ids 0..255.
inline constexpr std::int32_t kKindCount = 256;

struct TiledKind {
  std::string name;         // the level text's name of the kind
  std::string tile_class;   // spawn, exit, pickup, checkpoint, hazard, switch, layer-block, ...
  std::string side;         // for hazards and switches: the side of the figure they act on
  bool solid = false;       // blocks a figure while its layer is on
  bool front_only = false;  // found, collected or felt only in the front grid
  // The cells of gfx.png the kind shows as the game draws a level that has just loaded: one
  // cell, or the cycle of a looping animation (5 passes each).
  std::vector<std::int32_t> cells;
};

TiledKind DescribeKind(std::int32_t kind);

}  // namespace wander
