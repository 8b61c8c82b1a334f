// SPDX-License-Identifier: MIT
// The cost of one frame: a typical level against the largest map a level file may hold. The
// frame draws only the cells the view can see, so the two should cost about the same.
#include <benchmark/benchmark.h>

#include <memory>

#include "busy_cells.h"
#include "level/level_file.h"
#include "level/tile_kinds.h"
#include "player/player.h"
#include "render/frame.h"
#include "world.h"

namespace wander {
namespace {

// A level of w x h cells with a back tile in every cell and front tiles on two of three, a few
// figures near the view and a trail of effect sprites, the view near the middle of the map.
World BenchWorld(std::int32_t w, std::int32_t h) {
  World world;
  world.mapw = w;
  world.maph = h;
  world.backmap = TileGrid(w, h);
  world.frontmap = TileGrid(w, h);
  auto layer = std::make_shared<TLayer>();
  layer->on = 1;
  world.layers = {layer};
  world.baselayer = layer;
  for (std::int32_t row = 0; row < h; ++row) {
    for (std::int32_t column = 0; column < w; ++column) {
      TTile& back = world.backmap.Place(column, row);
      // A pattern of 6 x 6 cells, so both maps show the very same picture (see the scroll).
      const std::int32_t u = column % 6, v = row % 6;
      back.Set(kKindAir + u + v, 0, 0);  // air and decoration
      if ((u + v) % 3 != 0) {
        TTile& front = world.frontmap.Place(column, row);
        front.Set((u + v) % 2 == 0 ? FirstKindOf(Role::kSolid) + u : kKindCoin, 0, 0);
      }
    }
  }
  world.scrollx = (w * 8 - 200) / 2 / 48 * 48;
  world.scrolly = (h * 8 - 136) / 2 / 48 * 48;
  world.tick = 1000;
  world.gamestate = kPlaying;
  for (int k = 0; k < 4; ++k) {
    auto figure = std::make_shared<TPlayer>();
    figure->action = k == 0 ? kWalking : kDead;
    figure->x = static_cast<float>(world.scrollx + 30 + 40 * k);
    figure->y = static_cast<float>(world.scrolly + 100);
    world.players.push_back(figure);
  }
  for (int k = 0; k < 12; ++k) {
    TSprite sprite;
    sprite.x = world.scrollx + 16 * k;
    sprite.y = world.scrolly + 90;
    sprite.tile.Set(FirstKindOf(Role::kPuff) + k % 8, 0, world.tick - 2 * k);  // the effects
    sprite.layer = layer;
    world.sprites.push_back(sprite);
  }
  world.lives = 10;
  world.coins = 42;
  world.level = 3;
  world.levelcount = 12;
  return world;
}

void DrawFrame(benchmark::State& state, std::int32_t w, std::int32_t h) {
  const CellImages images = BusyCells();
  const World world = BenchWorld(w, h);
  Canvas canvas;
  for (auto _ : state) {
    render::Draw(world, canvas, images);
    benchmark::DoNotOptimize(canvas.pixels());
    benchmark::ClobberMemory();
  }
}

void BM_DrawTypicalLevel(benchmark::State& state) { DrawFrame(state, 60, 40); }
void BM_DrawLargestMap(benchmark::State& state) { DrawFrame(state, kMaxMapSide, 1024); }

BENCHMARK(BM_DrawTypicalLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawLargestMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wander
