// SPDX-License-Identifier: MIT
// The spawn cell, checkpoints and the view, with the numbers the game's rules give.
#include <gtest/gtest.h>

#include "flow/engine.h"
#include "level/checkpoints.h"
#include "level/tile_kinds.h"
#include "play_world.h"

namespace wander {
namespace {

using test::MakeWorld;

TEST(FindStart, PicksTheFirstSpawnMarkerUnlessACheckpointIsActive) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::array<int, 2>> active;  // checkpoints with vis 0
    std::array<std::int32_t, 2> start;
  };
  const Case cases[] = {
      {"upper row wins", {"....", "...S", ".S..", "...."}, {}, {3, 1}},
      {"left wins in a row", {"....", ".S.S", "....", "...."}, {}, {1, 1}},
      {"active checkpoint above a later marker",
       {"....", "....", ".k..", "...S"},
       {{1, 2}},
       {1, 2}},
      {"active checkpoint after the marker", {"S...", "....", ".k..", "...."}, {{1, 2}}, {1, 2}},
      {"last active checkpoint wins", {"S.k.", "....", ".k..", "...."}, {{2, 0}, {1, 2}}, {1, 2}},
      {"inactive checkpoint ignored", {"..k.", "....", ".S..", "...."}, {}, {1, 2}},
  };
  for (const Case& c : cases) {
    World world = MakeWorld(c.rows);
    for (const auto& [col, row] : c.active) world.frontmap.At(col, row)->vis = 0;
    EXPECT_EQ(Engine::FindStart(world), c.start) << c.name;
  }
  // No level file holds a map without a spawn marker; a world made by hand may.
  {
    World world = MakeWorld({"....", ".k..", "...S", "...."});
    world.frontmap.At(3, 2)->idx = kKindAir;
    EXPECT_EQ(Engine::FindStart(world), (std::array<std::int32_t, 2>{-1, 0}));
  }
}

TEST(Uncheckpoints, ReactivatesNothingButChecksEveryCheckpointOut) {
  World world = MakeWorld({"k.k", "Sc."});
  world.frontmap.At(0, 0)->vis = 0;
  world.frontmap.At(1, 1)->vis = 0;  // a taken coin stays taken
  Uncheckpoints(world.frontmap, world.vislog);
  EXPECT_EQ(world.frontmap.At(0, 0)->vis, 1);
  EXPECT_EQ(world.frontmap.At(2, 0)->vis, 1);
  EXPECT_EQ(world.frontmap.At(1, 1)->vis, 0);
}

TEST(ScrollMap, ClampsToTheMapWithTheUpperBoundLast) {
  struct Case {
    std::int32_t mapw, maph, sx, sy, dx, dy, ex, ey;
  };
  const Case cases[] = {
      {50, 30, 100, 50, 0, 0, 100, 50},
      {50, 30, -3, 200, 0, 0, 0, 104},
      {30, 20, 100, 50, 0, 0, 40, 24},
      {20, 10, 100, 50, 0, 0, -40, -56},
      {20, 10, 0, 0, -500, 900, -40, -56},
      {50, 30, 10, 10, 5, -3, 15, 7},
      {50, 30, 0, 0, INT32_MAX, INT32_MIN, 200, 0},
  };
  for (const Case& c : cases) {
    World world;
    world.mapw = c.mapw;
    world.maph = c.maph;
    world.scrollx = c.sx;
    world.scrolly = c.sy;
    Engine::ScrollMap(world, c.dx, c.dy);
    EXPECT_EQ(world.scrollx, c.ex) << c.mapw << "x" << c.maph << " from " << c.sx << "," << c.sy;
    EXPECT_EQ(world.scrolly, c.ey) << c.mapw << "x" << c.maph << " from " << c.sx << "," << c.sy;
  }
}

TEST(ScrollToStart, BringsTheSpawnCornerIntoTheFollowBox) {
  std::vector<std::string> rows(30, std::string(100, '.'));
  rows[5][10] = 'S';
  World world = MakeWorld(rows);
  world.scrollx = 300;
  world.scrolly = 100;
  Engine::ScrollToStart(world);
  EXPECT_EQ(world.scrollx, 16);
  EXPECT_EQ(world.scrolly, 0);

  // Far right and down of the view: the corner ends on the box's right and bottom edges.
  std::vector<std::string> tall(40, std::string(100, '.'));
  tall[25][60] = 'S';
  world = MakeWorld(tall);
  EXPECT_EQ(world.scrollx, 480 - 136);
  EXPECT_EQ(world.scrolly, 200 - 88);
  // Already inside: nothing moves.
  Engine::ScrollToStart(world);
  EXPECT_EQ(world.scrollx, 480 - 136);
  EXPECT_EQ(world.scrolly, 200 - 88);
}

}  // namespace
}  // namespace wander
