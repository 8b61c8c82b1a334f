// SPDX-License-Identifier: MIT
// Which cell a tile shows: the table of kinds, the layer test before the visibility test, and
// the two animation modes at 5 ticks a cell.
#include <gtest/gtest.h>

#include <climits>

#include "level/tile.h"

namespace wander {
namespace {

// A tile of kind `idx` started at `time`, looked at at `tick`; its layer is on and it is
// visible unless a case says otherwise.
struct FrameCase {
  std::int32_t idx;
  std::int32_t on = 1;  // the layer's state
  std::int32_t vis = 1;
  std::int32_t time = 0;
  std::int32_t tick = 0;
  std::int32_t cell;  // expected GetFrame
};

TEST(TileFrame, TableOfKinds) {
  const FrameCase cases[] = {
      // looping kinds: base + (step mod count)
      {.idx = 0, .cell = 76},
      {.idx = 0, .tick = 19, .cell = 79},
      {.idx = 0, .tick = 20, .cell = 76},
      {.idx = 1, .tick = 7, .cell = 93},
      {.idx = 8, .tick = 14, .cell = 130},
      {.idx = 10, .tick = 1000, .cell = 136},
      // play-once kinds: base + step while step < count, then -1 for ever
      {.idx = 2, .tick = 29, .cell = 101},
      {.idx = 2, .tick = 30, .cell = -1},
      {.idx = 3, .cell = 112},
      {.idx = 4, .tick = 12, .cell = 104},
      {.idx = 5, .tick = 29, .cell = 123},
      {.idx = 6, .tick = 19, .cell = 111},
      {.idx = 6, .tick = 20, .cell = -1},
      {.idx = 7, .tick = 5, .cell = 125},
      {.idx = 9, .time = 100, .tick = 119, .cell = 135},
      {.idx = 9, .time = 100, .tick = 120, .cell = -1},
      {.idx = 11, .time = 100, .tick = 104, .cell = 140},
      {.idx = 11, .time = 100, .tick = 105, .cell = 141},
      {.idx = 11, .time = 100, .tick = 110, .cell = -1},
      {.idx = 2, .tick = 5000, .cell = -1},
      // static kinds and the exact range limits
      {.idx = 12, .tick = 3, .cell = 142},
      {.idx = 13, .cell = 144},
      {.idx = 28, .cell = 159},
      {.idx = 29, .cell = 160},
      {.idx = 33, .cell = 168},
      {.idx = 38, .cell = 178},
      {.idx = 39, .cell = 180},
      {.idx = 98, .cell = 239},
      {.idx = 114, .cell = 255},
      {.idx = 115, .cell = 0},
      {.idx = 255, .cell = 0},
      // a switched-off layer: 29..38 show the odd cell, everything else is gone
      {.idx = 29, .on = 0, .cell = 161},
      {.idx = 38, .on = 0, .cell = 179},
      {.idx = 28, .on = 0, .cell = -1},
      {.idx = 39, .on = 0, .cell = -1},
      {.idx = 8, .on = 0, .cell = -1},
      {.idx = 255, .on = 0, .cell = -1},
      // the layer test comes before the visibility test
      {.idx = 12, .on = 0, .vis = 0, .cell = -1},
      {.idx = 33, .on = 0, .vis = 0, .cell = 169},
      // vis 0 hides 8, 9, 10, shifts 12, and changes nothing else
      {.idx = 8, .vis = 0, .cell = -1},
      {.idx = 9, .vis = 0, .cell = -1},
      {.idx = 10, .vis = 0, .cell = -1},
      {.idx = 12, .vis = 0, .cell = 143},
      {.idx = 11, .vis = 0, .cell = 140},
      {.idx = 0, .vis = 0, .cell = 76},
      {.idx = 40, .vis = 0, .cell = 181},
      // the clock across the 32-bit wrap: a sprite made just before it runs on after it
      {.idx = 9, .time = INT_MAX - 4, .tick = INT_MIN + 5, .cell = 134},
      {.idx = 9, .time = INT_MAX, .tick = INT_MIN + 19, .cell = -1},
      // a looping tile keeps to its own cells even when the tick has wrapped below its time
      {.idx = 8, .tick = INT_MIN + 3, .cell = 131},
      {.idx = 8, .tick = -6, .cell = 131},
  };
  for (const FrameCase& c : cases) {
    auto layer = std::make_shared<TLayer>();
    layer->on = c.on;
    TTile tile;
    tile.Set(c.idx, 0, c.time);
    tile.vis = static_cast<std::uint8_t>(c.vis);
    EXPECT_EQ(tile.GetFrame(*layer, c.tick), c.cell)
        << "idx " << c.idx << " on " << c.on << " vis " << c.vis << " time " << c.time << " tick "
        << c.tick;
  }
}

TEST(TileFrame, FinishedExactlyWhenPlayOnceNeverShowsAgain) {
  auto layer = std::make_shared<TLayer>();
  layer->on = 1;
  for (std::int32_t idx = 0; idx < 256; ++idx) {
    TTile tile;
    tile.Set(idx, 0, 50);
    for (std::int32_t tick = 50; tick < 100; ++tick) {
      bool shows_later = false;
      for (std::int32_t later = tick; later < tick + 100; ++later)
        shows_later |= tile.GetFrame(*layer, later) >= 0;
      // Finished exactly when nothing will show again (looping and static kinds always show).
      EXPECT_EQ(tile.Finished(tick), !shows_later) << "idx " << idx << " tick " << tick;
    }
  }
}

TEST(TileSet, ReplacesLayerAndMakesVisible) {
  TTile tile;
  tile.Set(8, 3, 0);
  tile.vis = 0;
  tile.Set(12, 65535, 7);
  EXPECT_EQ(tile.idx, 12);
  EXPECT_EQ(tile.time, 7);
  EXPECT_EQ(tile.vis, 1);
  EXPECT_EQ(tile.layer, 65535);  // the last layer a level may have
}

TEST(LayerCreate, NumbersLayersInOrder) {
  std::vector<std::shared_ptr<TLayer>> layers;
  for (std::int32_t n = 0; n < 3; ++n) {
    const auto layer = TLayer::Create(layers);
    EXPECT_EQ(layer->id, n);
    EXPECT_EQ(layer->on, 1);
    EXPECT_EQ(layer->backon, 0);
    EXPECT_EQ(layers.back(), layer);
  }
  layers.clear();
  EXPECT_EQ(TLayer::Create(layers)->id, 0);
}

}  // namespace
}  // namespace wander
