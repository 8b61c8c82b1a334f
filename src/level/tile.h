#pragma once
// Tiles and layers: the cells of a level and the groups that switches turn off and on.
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

struct TTile {
  std::int32_t idx = 0;   // tile kind
  std::int32_t time = 0;  // tick at which the animation starts
  std::int32_t vis = 0;   // 1 normal, 0 used up (collected, or the active checkpoint)
  std::shared_ptr<TLayer> layer;
  std::int32_t x = 0;  // cell's pixel position, written by the collision probe
  std::int32_t y = 0;

  int Set(std::int32_t kind, std::shared_ptr<TLayer> tile_layer, std::int32_t start_time);
  // The cell of the tile picture to draw at `tick`, or -1 for none. The tile must have a layer.
  std::int32_t GetFrame(std::int32_t tick) const;
  // True when the tile plays once and its animation is over at `tick`: from then on GetFrame
  // gives -1, whatever its layer and vis.
  bool Finished(std::int32_t tick) const;
  // True when the tile blocks a figure at `tick`: a solid kind that is drawn.
  bool Blocks(std::int32_t tick) const;
};

}  // namespace wander
