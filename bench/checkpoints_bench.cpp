// SPDX-License-Identifier: MIT
// Touching a checkpoint on a map that holds two million of them: the touch checks out the ones
// checked in, not the whole grid. The counter scan_us is what one look at every front cell
// costs on that map, the price a touch paid when it scanned the grid.
#include <benchmark/benchmark.h>

#include <chrono>

#include "level/checkpoints.h"
#include "level/tile_kinds.h"
#include "world.h"

namespace wander {
namespace {

using Clock = std::chrono::steady_clock;

void BM_CheckpointTouchOnTwoMillion(benchmark::State& state) {
  constexpr std::int32_t kWidth = 2000, kHeight = 1000;
  World world;
  world.frontmap = TileGrid(kWidth, kHeight);
  for (std::int32_t row = 0; row < kHeight; ++row) {
    for (std::int32_t column = 0; column < kWidth; ++column) {
      world.frontmap.Place(column, row).Set(kKindCheckpoint, 0, 0);
    }
  }
  std::int32_t next = 0;
  for (auto _ : state) {
    // What the tile effects do when a figure reaches the next checkpoint along a row.
    const std::int32_t column = next % kWidth, row = next / kWidth % kHeight;
    Uncheckpoints(world.frontmap, world.checkpoints, world.vislog);
    CheckIn(*world.frontmap.At(column, row), column, row, world.checkpoints, world.vislog);
    ++next;
  }
  const auto t0 = Clock::now();
  std::int64_t seen = 0;
  world.frontmap.ForEach([&](std::int32_t, std::int32_t, const TTile& tile) {
    seen += RoleOf(tile.idx) == Role::kCheckpoint ? 1 : 0;
  });
  benchmark::DoNotOptimize(seen);
  state.counters["scan_us"] = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}
BENCHMARK(BM_CheckpointTouchOnTwoMillion)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wander
