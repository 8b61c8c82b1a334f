// Which cell a tile shows: the table of kinds, the layer test before the visibility test, and
// the two animation modes at 5 ticks a cell.
#include <gtest/gtest.h>

#include <climits>

#include "level/tile.h"

namespace wander {
namespace {

struct FrameCase {
  std::int32_t idx;
  std::int32_t on;    // the layer's state
  std::int32_t vis;
  std::int32_t time;
  std::int32_t tick;
  std::int32_t cell;  // expected GetFrame
};

TEST(TileFrame, TableOfKinds) {
  const FrameCase cases[] = {
      // looping kinds: base + (step mod count)
      {0, 1, 1, 0, 0, 76}, {0, 1, 1, 0, 19, 79}, {0, 1, 1, 0, 20, 76},
      {1, 1, 1, 0, 7, 93}, {8, 1, 1, 0, 14, 130}, {10, 1, 1, 0, 1000, 136},
      // play-once kinds: base + step while step < count, then -1 for ever
      {2, 1, 1, 0, 29, 101}, {2, 1, 1, 0, 30, -1}, {3, 1, 1, 0, 0, 112}, {4, 1, 1, 0, 12, 104},
      {5, 1, 1, 0, 29, 123}, {6, 1, 1, 0, 19, 111}, {6, 1, 1, 0, 20, -1}, {7, 1, 1, 0, 5, 125},
      {9, 1, 1, 100, 119, 135}, {9, 1, 1, 100, 120, -1}, {11, 1, 1, 100, 104, 140},
      {11, 1, 1, 100, 105, 141}, {11, 1, 1, 100, 110, -1}, {2, 1, 1, 0, 5000, -1},
      // static kinds and the exact range limits
      {12, 1, 1, 0, 3, 142}, {13, 1, 1, 0, 0, 144}, {28, 1, 1, 0, 0, 159}, {29, 1, 1, 0, 0, 160},
      {33, 1, 1, 0, 0, 168}, {38, 1, 1, 0, 0, 178}, {39, 1, 1, 0, 0, 180}, {98, 1, 1, 0, 0, 239},
      {114, 1, 1, 0, 0, 255}, {115, 1, 1, 0, 0, 0}, {255, 1, 1, 0, 0, 0},
      // a switched-off layer: 29..38 show the odd cell, everything else is gone
      {29, 0, 1, 0, 0, 161}, {38, 0, 1, 0, 0, 179}, {28, 0, 1, 0, 0, -1}, {39, 0, 1, 0, 0, -1},
      {8, 0, 1, 0, 0, -1}, {255, 0, 1, 0, 0, -1},
      // the layer test comes before the visibility test
      {12, 0, 0, 0, 0, -1}, {33, 0, 0, 0, 0, 169},
      // vis 0 hides 8, 9, 10, shifts 12, and changes nothing else
      {8, 1, 0, 0, 0, -1}, {9, 1, 0, 0, 0, -1}, {10, 1, 0, 0, 0, -1}, {12, 1, 0, 0, 0, 143},
      {11, 1, 0, 0, 0, 140}, {0, 1, 0, 0, 0, 76}, {40, 1, 0, 0, 0, 181},
      // the clock across the 32-bit wrap: a sprite made just before it runs on after it
      {9, 1, 1, INT_MAX - 4, INT_MIN + 5, 134}, {9, 1, 1, INT_MAX, INT_MIN + 19, -1},
      // a looping tile keeps to its own cells even when the tick has wrapped below its time
      {8, 1, 1, 0, INT_MIN + 3, 131}, {8, 1, 1, 0, -6, 131},
  };
  for (const FrameCase& c : cases) {
    auto layer = std::make_shared<TLayer>();
    layer->on = c.on;
    TTile tile;
    tile.Set(c.idx, layer, c.time);
    tile.vis = c.vis;
    EXPECT_EQ(tile.GetFrame(c.tick), c.cell)
        << "idx " << c.idx << " on " << c.on << " vis " << c.vis << " time " << c.time << " tick "
        << c.tick;
  }
}

TEST(TileFrame, FinishedExactlyWhenPlayOnceNeverShowsAgain) {
  auto layer = std::make_shared<TLayer>();
  layer->on = 1;
  for (std::int32_t idx = 0; idx < 256; ++idx) {
    TTile tile;
    tile.Set(idx, layer, 50);
    for (std::int32_t tick = 50; tick < 100; ++tick) {
      bool shows_later = false;
      for (std::int32_t later = tick; later < tick + 100; ++later) shows_later |= tile.GetFrame(later) >= 0;
      // Finished exactly when nothing will show again (looping and static kinds always show).
      EXPECT_EQ(tile.Finished(tick), !shows_later) << "idx " << idx << " tick " << tick;
    }
  }
}

TEST(TileSet, ReplacesLayerAndMakesVisible) {
  auto first = std::make_shared<TLayer>();
  auto second = std::make_shared<TLayer>();
  TTile tile;
  tile.Set(8, first, 0);
  tile.vis = 0;
  EXPECT_EQ(tile.Set(12, second, 7), 0);
  EXPECT_EQ(tile.idx, 12);
  EXPECT_EQ(tile.time, 7);
  EXPECT_EQ(tile.vis, 1);
  EXPECT_EQ(tile.layer, second);
  EXPECT_EQ(first.use_count(), 1);  // the old layer is released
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
