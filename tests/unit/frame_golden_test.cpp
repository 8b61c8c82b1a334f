// SPDX-License-Identifier: MIT
// Whole frames compared with their expected pictures (tests/golden/, see its README).
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "golden_image.h"
#include "level/tile_kinds.h"
#include "render/frame.h"
#include "render_fixture.h"

namespace wander::test {
namespace {

// A 30x20 level: scenery on every other cell behind the lower part, ground, a platform with coins
// (one collected), a spawn marker, checkpoints (one active), a hazard, an extra life, a switch and
// the exit.
World Meadow() {
  World world;
  EmptyMap(world, 30, 20);
  const auto& layer = world.baselayer;
  constexpr std::int32_t kSolid = FirstKindOf(Role::kSolid);
  for (std::int32_t row = 12; row < 20; ++row) {
    for (std::int32_t column = row % 2; column < 30; column += 2) {
      // air and the decorations
      Put(world.backmap, column, row, kKindAir + (column + row) % 16, layer);
    }
  }
  for (std::int32_t column = 0; column < 30; ++column) {
    Put(world.frontmap, column, 16, kSolid + column % 4, layer);
    Put(world.frontmap, column, 17, kSolid + 4, layer);
  }
  for (std::int32_t column = 5; column < 13; ++column) {
    Put(world.frontmap, column, 11, kSolid + 6, layer);
  }
  for (std::int32_t column = 6; column < 11; ++column) {
    Put(world.frontmap, column, 10, kKindCoin, layer);
  }
  Put(world.frontmap, 10, 10, kKindCoin, layer).vis = 0;  // taken
  Put(world.frontmap, 2, 14, kKindSpawn, layer);
  Put(world.frontmap, 3, 15, kKindCheckpoint, layer);
  Put(world.frontmap, 20, 15, kKindCheckpoint, layer).vis = 0;  // reached
  Put(world.frontmap, 17, 15, FirstKindOf(Role::kHazard, Side::kFloor), layer);
  Put(world.frontmap, 14, 15, kKindLife, layer);
  Put(world.frontmap, 11, 15, FirstKindOf(Role::kSwitch, Side::kFloor), layer);
  Put(world.frontmap, 24, 15, kKindExit, layer);
  world.lives = 10;
  world.coins = 0;
  world.level = 1;
  world.levelcount = 12;
  return world;
}

void AddFigure(World& world, std::int32_t action, std::int32_t dir, float x, float y,
               std::int32_t time = 0) {
  auto figure = std::make_shared<TPlayer>();
  figure->action = action;
  figure->dir = dir;
  figure->x = x;
  figure->y = y;
  figure->time = time;
  world.players.push_back(figure);
}

void AddSprite(World& world, std::int32_t x, std::int32_t y, std::int32_t idx, std::int32_t started,
               std::shared_ptr<TLayer> layer) {
  TSprite sprite;
  sprite.x = x;
  sprite.y = y;
  sprite.tile.Set(idx, 0, started);
  sprite.layer = std::move(layer);
  world.sprites.push_back(sprite);
}

// A map whose every cell shows a different back tile, with a front tile on every third cell.
World Patchwork(std::int32_t w, std::int32_t h) {
  World world;
  EmptyMap(world, w, h);
  for (std::int32_t row = 0; row < h; ++row) {
    for (std::int32_t column = 0; column < w; ++column) {
      Put(world.backmap, column, row, 39 + (column + 3 * row) % 76, world.baselayer);
      if ((column + row) % 3 == 0) {
        Put(world.frontmap, column, row, 99 + (column * row) % 16, world.baselayer);
      }
    }
  }
  world.gamestate = kPlaying;
  world.lives = 3;
  world.coins = 42;
  world.level = 2;
  world.levelcount = 5;
  return world;
}

void ExpectFrame(const World& world, const std::string& name) {
  static const CellImages images = FixtureCells();
  Canvas canvas;
  render::Draw(world, canvas, images);
  ExpectGolden(canvas, name);
}

TEST(FrameGolden, WaitingForASpawnShowsTheLevelAndItsPrompt) {
  World world = Meadow();
  world.gamestate = kWaiting;
  ExpectFrame(world, "waiting");
}

TEST(FrameGolden, FiguresShowTheirActionAndFacing) {
  World world = Meadow();
  world.gamestate = kPlaying;
  world.tick = 123;  // the spin jump's step (123 / 5) mod 3 = 0
  const float ground = 128.0f;
  AddFigure(world, kDead, 1, 12.0f, ground);
  AddFigure(world, kWalking, 1, 18.0f, ground, 7);  // over the body: the stride of cell 1
  AddFigure(world, kWalking, 0, 40.0f, ground, 14);
  AddFigure(world, kAirborne, 1, 60.0f, 110.0f);
  AddFigure(world, kSpinJump, 1, 80.0f, 100.0f);
  AddFigure(world, kDrop, 0, 100.0f, 115.0f);
  AddFigure(world, kSlide, 1, 120.0f, ground);
  AddFigure(world, kDying, 0, 140.0f, 120.5f);
  AddFigure(world, kFinished, 0, 193.5f, ground);
  ExpectFrame(world, "figures");
}

TEST(FrameGolden, EffectSpritesShowTheCellOfTheirMoment) {
  World world = Meadow();
  world.gamestate = kPlaying;
  world.tick = 200;
  world.coins = 7;
  AddFigure(world, kWalking, 1, 62.0f, 128.0f, 200);
  const auto& layer = world.baselayer;
  AddSprite(world, 48, 80, 9, 193, layer);      // coin collected: second cell
  AddSprite(world, 112, 120, 11, 197, layer);   // extra life collected: first cell
  AddSprite(world, 57, 121, 5, 199, layer);     // landing facing right, over the figure
  AddSprite(world, 90, 121, 4, 188, layer);     // landing facing left: third cell
  AddSprite(world, 130, 121, 7, 181, layer);    // wall bump: last cell
  AddSprite(world, 150, 100, 9, 180, layer);    // run out: not drawn
  AddSprite(world, 30, 100, 2, 175, layer);     // last cell, under ...
  AddSprite(world, 30, 100, 3, 199, layer);     // ... a newer sprite at the same place
  auto old_layer = std::make_shared<TLayer>();  // a switched-off layer: not drawn
  AddSprite(world, 170, 121, 5, 199, old_layer);
  ExpectFrame(world, "effects");
}

TEST(FrameGolden, ASwitchedOffLayerHidesAllButItsSwitchesAndBlocks) {
  World world;
  EmptyMap(world, 30, 20);
  auto off = std::make_shared<TLayer>();
  off->id = 1;
  world.layers.push_back(off);
  const auto& on = world.baselayer;
  for (std::int32_t k = 0; k < 10; ++k) {
    Put(world.frontmap, 2 + k, 4, 29 + k, on);   // even cells
    Put(world.frontmap, 2 + k, 6, 29 + k, off);  // odd cells
  }
  const std::int32_t hidden[] = {40, 8, 12, 13, 1, 99, 0};
  for (std::int32_t k = 0; k < 7; ++k) {
    Put(world.backmap, 2 + k, 8, 100, off);
    Put(world.frontmap, 2 + k, 8, hidden[k], off);
  }
  Put(world.backmap, 9, 8, 100, on);  // shows alone under a hidden front tile
  Put(world.frontmap, 9, 8, 40, off);
  world.gamestate = kPlaying;
  world.lives = 4;
  world.level = 5;
  world.levelcount = 9;
  ExpectFrame(world, "layer_off");
}

// The meadow in the states with a prompt, with the strip's numbers at their widths and the
// icons at several cells of their cycle.
TEST(FrameGolden, EachStateShowsItsPromptAndTheStripNumbers) {
  struct Figure {
    std::int32_t action, dir;
    float x;
  };
  struct Case {
    const char* golden;
    std::int32_t gamestate, tick, lives, coins, level, levelcount;
    std::optional<Figure> figure;
  };
  const Case cases[] = {
      // icons on their second cells
      {.golden = "level_done",
       .gamestate = kLevelDone,
       .tick = 57,
       .lives = 105,
       .coins = 9,
       .level = 3,
       .levelcount = 123,
       .figure = Figure{kFinished, 1, 196.0f}},
      // the icons' cycle starts again
      {.golden = "game_over",
       .gamestate = kGameOver,
       .tick = 40,
       .lives = 0,
       .coins = 123,
       .level = 10,
       .levelcount = 10,
       .figure = Figure{kDead, 0, 70.0f}},
      // icons on their last cells
      {.golden = "won",
       .gamestate = kWon,
       .tick = 35,
       .lives = 1,
       .coins = 45,
       .level = 12,
       .levelcount = 12,
       .figure = std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    World world = Meadow();
    world.gamestate = c.gamestate;
    world.tick = c.tick;
    world.lives = c.lives;
    world.coins = c.coins;
    world.level = c.level;
    world.levelcount = c.levelcount;
    if (c.figure) AddFigure(world, c.figure->action, c.figure->dir, c.figure->x, 128.0f);
    ExpectFrame(world, c.golden);
  }
}

TEST(FrameGolden, AMapSmallerThanTheViewLeavesTheRestBlack) {
  ExpectFrame(Patchwork(10, 6), "small_map");
}

TEST(FrameGolden, ScrollZeroShowsColumnsUpTo24) { ExpectFrame(Patchwork(40, 30), "scroll_0"); }

TEST(FrameGolden, ScrollFourShowsHalfOfColumnZeroAndOfColumn25) {
  World world = Patchwork(40, 30);
  world.scrollx = 4;
  world.scrolly = 4;
  ExpectFrame(world, "scroll_4");
}

}  // namespace
}  // namespace wander::test
