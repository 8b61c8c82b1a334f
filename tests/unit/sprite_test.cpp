// SPDX-License-Identifier: MIT
// Effect sprites: their clock, their layer, their life across a level change, and dropping the
// finished ones without changing what is drawn.
#include <gtest/gtest.h>

#include "level/sprite.h"
#include "world.h"

namespace wander {
namespace {

World WorldAt(std::int32_t tick) {
  World world;
  world.tick = tick;
  world.baselayer = TLayer::Create(world.layers);
  return world;
}

// The cells that a frame would draw, oldest sprite first.
std::vector<std::array<std::int32_t, 3>> Drawn(const World& world) {
  std::vector<std::array<std::int32_t, 3>> cells;
  for (const TSprite& sprite : world.sprites) {
    const std::int32_t cell = sprite.Frame(world.tick);
    if (cell >= 0) cells.push_back({sprite.x, sprite.y, cell});
  }
  return cells;
}

TEST(Sprite, StartsNowOnTheBaseLayer) {
  World world = WorldAt(40);
  TSprite::Create(world, 16, 24, 9);
  ASSERT_EQ(world.sprites.size(), 1u);
  const TSprite& sprite = world.sprites[0];
  EXPECT_EQ(sprite.x, 16);
  EXPECT_EQ(sprite.y, 24);
  EXPECT_EQ(sprite.tile.time, 40);
  EXPECT_EQ(sprite.tile.vis, 1);
  EXPECT_EQ(sprite.layer, world.baselayer);
  EXPECT_EQ(world.spritesmade, 1u);
  // The update makes sprites before it counts the tick: the first frame after sees tick T + 1.
  EXPECT_EQ(sprite.Frame(41), 132);
  EXPECT_EQ(sprite.Frame(59), 135);
  EXPECT_EQ(sprite.Frame(60), -1);
}

TEST(Sprite, HiddenWhileItsLayerIsOffButItsClockRunsOn) {
  World world = WorldAt(0);
  TSprite::Create(world, 0, 0, 2);  // 96..101 over 30 ticks
  world.baselayer->on = 0;
  EXPECT_EQ(world.sprites[0].Frame(12), -1);
  world.baselayer->on = 1;
  EXPECT_EQ(world.sprites[0].Frame(12), 98);  // the cell of the moment
}

TEST(Sprite, RunsOnInTheNextLevelOnItsOldLayer) {
  World world = WorldAt(10);
  TSprite::Create(world, 8, 8, 3);
  const auto old_layer = world.baselayer;
  // A level change replaces the layers; the sprite keeps the layer it was made on.
  world.layers.clear();
  world.baselayer = TLayer::Create(world.layers);
  old_layer->on = 1;
  ASSERT_EQ(world.sprites.size(), 1u);
  EXPECT_EQ(world.sprites[0].layer, old_layer);
  EXPECT_EQ(world.sprites[0].Frame(25), 115);
}

TEST(Sprite, DroppingFinishedSpritesChangesNothingDrawn) {
  // The same sprites made at the same ticks, once with dropping (Create) and once kept in full:
  // every frame draws the same cells in the same order, and the list stays small.
  World world = WorldAt(0);
  std::vector<TSprite> all;
  const std::int32_t kinds[] = {2, 3, 4, 5, 6, 7, 9, 11};
  for (std::int32_t tick = 0; tick < 2000; ++tick) {
    world.tick = tick;
    const std::uint64_t before = world.spritesmade;
    for (std::int32_t n = 0; n < (tick % 3); ++n) {
      const std::int32_t kind = kinds[(tick + n) % 8];
      TSprite::Create(world, tick % 200, n, kind);
      TSprite kept;
      kept.x = tick % 200;
      kept.y = n;
      kept.tile.Set(kind, 0, tick);
      kept.layer = world.baselayer;
      all.push_back(kept);
    }
    // The sprites made in this tick are the last entries of the list.
    const std::uint64_t made = world.spritesmade - before;
    ASSERT_GE(world.sprites.size(), made);
    for (std::uint64_t i = 0; i < made; ++i) {
      EXPECT_EQ(world.sprites[world.sprites.size() - made + i].tile.time, tick);
    }
    World reference;
    reference.tick = tick + 1;
    reference.sprites = all;
    world.tick = tick + 1;
    ASSERT_EQ(Drawn(world), Drawn(reference)) << "tick " << tick + 1;
  }
  EXPECT_LT(world.sprites.size(), 40u);
  EXPECT_EQ(world.spritesmade, all.size());
}

}  // namespace
}  // namespace wander
