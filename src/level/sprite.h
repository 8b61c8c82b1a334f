// SPDX-License-Identifier: MIT
#pragma once
// Effect sprites: short play-once animations put into the level at a pixel position.
#include <cstdint>
#include <memory>

#include "level/tile.h"

namespace wander {

struct World;

struct TSprite {
  std::int32_t x = 0;  // top-left pixel of the 8x8 cell, in level coordinates
  std::int32_t y = 0;
  TTile tile;  // the sprite's own tile: kind, start time, vis
  // The baselayer of the level it was made in, kept alive after a level change: the sprite
  // goes on showing (or hiding) with that layer's state.
  std::shared_ptr<TLayer> layer;

  // The cell to draw at `tick`, or -1: none once finished, none while its layer is off, and
  // none for a sprite made before any level was loaded.
  std::int32_t Frame(std::int32_t tick) const { return layer ? tile.GetFrame(*layer, tick) : -1; }

  // Starts a sprite of tile kind `idx` at (x, y) now and appends it to world.sprites, counting
  // it in world.spritesmade. First it drops the sprites whose animation is over (they would
  // never be drawn again); the order of the others stays. A sprite lives at least until the
  // tick after its creation, so the sprites created since some moment within the same tick
  // are always the last (spritesmade now - spritesmade then) entries of the list.
  static int Create(World& world, std::int32_t x, std::int32_t y, std::int32_t idx);
};

}  // namespace wander
