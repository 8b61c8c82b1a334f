// SPDX-License-Identifier: MIT
// What the world does with the level model's records: taking a read level in, and starting the
// effect sprites it keeps.
#include "world.h"

#include <utility>
#include <vector>

namespace wander {

void InstallLevel(World& world, LevelData&& level) {
  world.mapw = level.mapw;
  world.maph = level.maph;
  world.layers = std::move(level.layers);
  world.baselayer = world.layers.front();
  world.backmap = std::move(level.backmap);
  world.frontmap = std::move(level.frontmap);
  world.checkpoints.cells.clear();  // every checkpoint of a new load is out
}

int TSprite::Create(World& world, std::int32_t x, std::int32_t y, std::int32_t idx) {
  // Finished sprites can never be drawn again, so they go here rather than pile up for the
  // rest of the game. Only before appending: every sprite made since the current pass began
  // is still running, so those stay the last entries of the list.
  std::erase_if(world.sprites,
                [&](const TSprite& sprite) { return sprite.tile.Finished(world.tick); });
  TSprite sprite;
  sprite.x = x;
  sprite.y = y;
  sprite.tile.Set(idx, 0, 0);
  sprite.layer = world.baselayer;
  sprite.tile.time = world.tick;
  world.sprites.push_back(std::move(sprite));
  world.spritesmade += 1;
  return 0;
}

}  // namespace wander
