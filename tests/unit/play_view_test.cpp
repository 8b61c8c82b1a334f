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

// Positions are {column, row}, as the two marker cases show: with markers at (3, 1) and (1, 2) the
// answer is {3, 1}, so a higher row beats a column further left, and within one row the left one
// wins.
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
    // A vis of 0 marks a checkpoint as active. It has to be set after the world is built, since
    // the level text has no way here to draw an active one.
    for (const auto& [col, row] : c.active) world.frontmap.At(col, row)->vis = 0;
    EXPECT_EQ(Engine::FindStart(world), c.start) << c.name;
  }
  // No level file holds a map without a spawn marker; a world made by hand may.
  {
    World world = MakeWorld({"....", ".k..", "...S", "...."});
    world.frontmap.At(3, 2)->idx = kKindAir;
    // A column of -1 reports that no start was found. The checkpoint at (1, 1) is still inactive,
    // so it does not stand in for the marker.
    EXPECT_EQ(Engine::FindStart(world), (std::array<std::int32_t, 2>{-1, 0}));
  }
}

// Reaching checkpoints one after another: the short list of those checked in gives the very
// grid and the very vis log that a scan of the whole grid gave, on a few layouts.
TEST(Uncheckpoints, TheCheckedInListDoesWhatAScanOfTheGridDid) {
  struct Case {
    std::vector<std::string> rows;
    std::vector<std::array<int, 2>> reached;  // in play's order
  };
  const Case cases[] = {
      {{"k.k", "Sc."}, {{0, 0}, {2, 0}, {0, 0}, {0, 0}}},
      {{"kkkk", "kSkk", "kkkk"}, {{3, 2}, {0, 0}, {1, 0}, {3, 2}, {2, 1}}},
      {{"S...k", ".....", "k...c"}, {{0, 2}, {4, 0}}},
  };
  for (const Case& c : cases) {
    World listed = MakeWorld(c.rows);
    World scanned = MakeWorld(c.rows);
    for (World* world : {&listed, &scanned}) {  // taken coins stay taken
      world->frontmap.ForEach([](std::int32_t, std::int32_t, TTile& t) {
        if (RoleOf(t.idx) == Role::kCoin) t.vis = 0;
      });
    }
    listed.vislog.on = scanned.vislog.on = true;
    for (const auto& [column, row] : c.reached) {
      // As the tile effects do: an active checkpoint touched again does nothing.
      TTile& tile = *listed.frontmap.At(column, row);
      if (tile.vis != 0) {
        Uncheckpoints(listed.frontmap, listed.checkpoints, listed.vislog);
        CheckIn(tile, column, row, listed.checkpoints, listed.vislog);
      }
      TTile& same = *scanned.frontmap.At(column, row);
      if (same.vis != 0) {
        scanned.frontmap.ForEach([&](std::int32_t i, std::int32_t j, TTile& t) {
          if (RoleOf(t.idx) == Role::kCheckpoint) scanned.vislog.Set(t, i, j, 1);
        });
        scanned.vislog.Set(same, column, row, 0);
      }
    }
    ASSERT_EQ(listed.vislog.writes.size(), scanned.vislog.writes.size());
    for (std::size_t k = 0; k < listed.vislog.writes.size(); ++k) {
      const VisWrite& a = listed.vislog.writes[k];
      const VisWrite& b = scanned.vislog.writes[k];
      EXPECT_TRUE(a.column == b.column && a.row == b.row && a.before == b.before) << k;
    }
    EXPECT_EQ(listed.vislog.changes, scanned.vislog.changes);
    listed.frontmap.ForEach([&](std::int32_t i, std::int32_t j, const TTile& t) {
      EXPECT_EQ(t.vis, scanned.frontmap.At(i, j)->vis) << i << "," << j;
    });
    EXPECT_EQ(Engine::FindStart(listed), Engine::FindStart(scanned));
  }
  // A new load checks every checkpoint out, and the list with them.
  World world = MakeWorld({"k.k", "S.."});
  CheckIn(*world.frontmap.At(0, 0), 0, 0, world.checkpoints, world.vislog);
  InstallLevel(world,
               ParseLevelText("size 1 1\nlayer 0 ground 0 auto-on 0\nkey . 255\nkey S spawn\n"
                              "back\n.\nfront\nS\n",
                              "w.txt"));
  EXPECT_TRUE(world.checkpoints.cells.empty());
}

TEST(ScrollMap, ClampsToTheMapWithTheUpperBoundLast) {
  struct Case {
    // Map size in cells, then in pixels the scroll before, the requested move and the scroll
    // expected after it.
    std::int32_t mapw, maph, sx, sy, dx, dy, ex, ey;
  };
  // With cells of 8 pixels the limits fit a view of 200x136: a 50x30 map gives 400 - 200 = 200 and
  // 240 - 136 = 104. A 20x10 map is smaller than the view, so its upper bounds are -40 and -56,
  // and these win over the lower bound of 0. The extreme moves start from 0, so the sums still fit
  // in 32 bits.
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
  // The marker's corner is at pixel (80, 40), so a scroll of 16 puts it 64 pixels from the view's
  // left edge.
  Engine::ScrollToStart(world);
  EXPECT_EQ(world.scrollx, 16);
  EXPECT_EQ(world.scrolly, 0);

  // Far right and down of the view: the corner ends on the box's right and bottom edges.
  std::vector<std::string> tall(40, std::string(100, '.'));
  tall[25][60] = 'S';
  // MakeWorld already scrolls to the start, so the next two checks test that call. The corner is
  // at (480, 200), and the map's scroll limits, 600 and 184, lie beyond the expected 344 and 112.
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
