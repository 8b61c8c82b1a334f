// SPDX-License-Identifier: MIT
#pragma once
// Tiles and layers: the cells of a level and the groups that switches turn off and on.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace wander {

struct World;

struct TLayer {
  std::int32_t ground = 0;  // stored from the level file; no rule reads it
  std::int32_t id = 0;      // position in World::layers
  std::int32_t on = 0;      // 1 active, 0 switched off
  std::int32_t autoon = 0;  // non-zero: switches itself back on
  std::int32_t backon = 0;  // ticks counted towards switching back on

  // Appends a new active layer to `layers` with the next id and returns it.
  static std::shared_ptr<TLayer> Create(std::vector<std::shared_ptr<TLayer>>& layers);
};

// One map cell's tile, 8 bytes: a level of millions of cells costs a few bytes a cell.
struct TTile {
  std::int32_t time = 0;    // tick at which the animation starts
  std::uint8_t idx = 0;     // tile kind
  std::uint8_t vis = 0;     // 1 normal, 0 used up (collected, or the active checkpoint)
  std::uint16_t layer = 0;  // position of its layer in the level's layers

  int Set(std::int32_t kind, std::size_t layer_index, std::int32_t start_time);
  // The cell of the tile picture to draw at `tick`, or -1 for none, with the tile's layer.
  std::int32_t GetFrame(const TLayer& tile_layer, std::int32_t tick) const;
  // True when the tile plays once and its animation is over at `tick`: from then on GetFrame
  // gives -1, whatever its layer and vis.
  bool Finished(std::int32_t tick) const;
  // True when the tile blocks a figure at `tick`: a solid kind that is drawn.
  bool Blocks(const TLayer& tile_layer, std::int32_t tick) const;
};
static_assert(sizeof(TTile) == 8);

// A level's layers; a tile's `layer` is a position in them.
using Layers = std::vector<std::shared_ptr<TLayer>>;
inline TLayer& LayerOf(const Layers& layers, const TTile& tile) { return *layers[tile.layer]; }

// A level holds at most this many layers, so that a tile names its layer in 16 bits.
inline constexpr std::int64_t kMaxLayers = 65536;

}  // namespace wander
