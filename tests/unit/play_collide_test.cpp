// SPDX-License-Identifier: MIT
// The probe sets against single cells, at the pixels where they start and stop touching.
#include <gtest/gtest.h>

#include "play_world.h"
#include "player/player.h"

namespace wander {
namespace {

using test::MakeWorld;

// A 6x6 map with one solid back cell at (2, 2), pixels 16..23 both ways.
World OneBlock() { return MakeWorld({"......", "......", "..#...", "......", "......", "S....."}); }

TEST(Collide, EachProbeSetSpansItsOutline) {
  struct Case {
    std::int32_t action;
    float x, y;
    int hit;
  };
  // The block's left edge is pixel 16, right 23, top 16, bottom 23.
  const Case cases[] = {
      // standard: x - 4 .. x + 4, y - 14 .. y
      {kWalking, 12.0f, 20.0f, 1},
      {kWalking, 11.9f, 20.0f, 0},  // right probes at x + 4
      {kWalking, 27.9f, 20.0f, 1},
      {kWalking, 28.0f, 20.0f, 0},  // left probes at x - 4
      {kWalking, 20.0f, 16.0f, 1},
      {kWalking, 20.0f, 15.9f, 0},  // feet at y
      {kWalking, 20.0f, 37.9f, 1},
      {kWalking, 20.0f, 38.0f, 0},  // head at y - 14
      // small: y - 13 .. y - 3
      {kSpinJump, 20.0f, 19.0f, 1},
      {kSpinJump, 20.0f, 18.9f, 0},
      {kDying, 20.0f, 36.9f, 1},
      {kDying, 20.0f, 37.0f, 0},
      // low: y - 7 .. y
      {kDead, 20.0f, 30.9f, 1},
      {kDead, 20.0f, 31.0f, 0},
      // slide: x - 6 .. x + 6, y - 7 .. y (points only at x - 6 and x + 6)
      {kSlide, 10.0f, 20.0f, 1},
      {kSlide, 9.9f, 20.0f, 0},
      {kSlide, 29.9f, 20.0f, 1},
      {kSlide, 30.0f, 20.0f, 0},
      {kSlide, 22.0f, 30.9f, 1},
      {kSlide, 22.0f, 31.0f, 0},
      // the standard set for every other action
      {kFinished, 20.0f, 16.0f, 1},
      {kDrop, 20.0f, 37.9f, 1},
  };
  for (const Case& c : cases) {
    World world = OneBlock();
    TPlayer figure;
    figure.action = c.action;
    std::vector<TouchedTile> met;
    EXPECT_EQ(figure.Collide(world, c.x, c.y, met), c.hit)
        << "action " << c.action << " at " << c.x << "," << c.y;
  }
}

TEST(Collide, FrontPointsListEachTileOnceInProbeOrder) {
  // Coins at (1, 1) and (2, 1); a figure whose left front points (x - 2) fall into column 1 and
  // whose right ones (x + 2) into column 2.
  World world = MakeWorld({"......", ".cc...", "......", "S....."});
  TPlayer figure;
  figure.action = kWalking;
  std::vector<TouchedTile> met;
  EXPECT_EQ(figure.Collide(world, 16.0f, 15.0f, met), 0);
  ASSERT_EQ(met.size(), 2u);
  EXPECT_EQ(met[0].tile, world.frontmap.At(1, 1));
  EXPECT_EQ(met[1].tile, world.frontmap.At(2, 1));
  EXPECT_EQ(met[1].column, 2);  // the probe hands back the tile's cell
  EXPECT_EQ(met[1].row, 1);
  // The same tiles again add nothing.
  figure.Collide(world, 16.0f, 14.0f, met);
  EXPECT_EQ(met.size(), 2u);

  // The standard front points sit 2 pixels inward of the back points: at x = 22, the right
  // back points (x + 4 = 26) are in column 3, the front ones (x + 2 = 24) too; the left front
  // points (x - 2 = 20) in column 2.
  met.clear();
  figure.Collide(world, 22.0f, 15.0f, met);
  ASSERT_EQ(met.size(), 1u);
  EXPECT_EQ(met[0].tile, world.frontmap.At(2, 1));
}

TEST(Collide, CellsOutsideTheGridHoldNothing) {
  // Solid ground everywhere: pixels -7..-1 still fall into column and row 0.
  World world = MakeWorld({"###", "###", "##S"});
  TPlayer figure;
  TouchedTile tile;
  EXPECT_EQ(figure.CollidePoints(world, -7, 5, -7, 5, tile), 1);
  EXPECT_EQ(figure.CollidePoints(world, 5, -1, 5, -1, tile), 1);
  EXPECT_EQ(figure.CollidePoints(world, -8, 5, -8, 5, tile), 0);
  EXPECT_EQ(figure.CollidePoints(world, 24, 5, 24, 5, tile), 0);
  EXPECT_EQ(figure.CollidePoints(world, 5, 24, 5, 24, tile), 0);
  EXPECT_EQ(tile.tile, nullptr);  // no front tile was met
  std::vector<TouchedTile> met;
  EXPECT_EQ(figure.Collide(world, -100.0f, -100.0f, met), 0);
  EXPECT_TRUE(met.empty());
}

}  // namespace
}  // namespace wander
