// SPDX-License-Identifier: MIT
// Single ticks worked out by hand from the rules, number by number: the view's follow box at
// its edge, leaving the ground measured from where the tick began, and the wall flags of a
// figure stuck in a wall after its speed has been stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_world.h"

namespace wander {
namespace {

using test::MakeWorld;

// A wall in column 4 (pixels 32..39) from row 1 to row 4; the floor's top at pixel 40.
const std::vector<std::string> kWallRoom = {"..........", "....#.....", "....#.....",
                                            "....#.....", "S...#.....", "##########"};

TPlayer& PlaceFigure(World& world, float x, float y, std::int32_t action) {
  world.player = TPlayer::Create(world, 0, 0, 1);
  world.player->x = x;
  world.player->y = y;
  world.player->action = action;
  world.gamestate = kPlaying;
  return *world.player;
}

TEST(RulesByHand, TheViewMovesOnlyForAWholePixelOutsideTheBox) {
  // 50x30 cells: the view may go from 0 to 200 across and 0 to 104 down, so no clamp here.
  World world = MakeWorld(std::vector<std::string>(30, "S" + std::string(49, '.')));
  struct Case {
    float x;
    std::int32_t scrollx;
  } cases[] = {{176.5f, 40}, {177.0f, 41}, {104.0f, 40}, {103.5f, 40}, {103.0f, 39}};
  for (const Case& c : cases) {
    world.scrollx = 40;
    world.scrolly = 40;
    world.players.clear();
    PlaceFigure(world, c.x, 100.0f, kAirborne);  // 60 down the view: inside the box
    Engine::Update(world, 0, 0, 0, 0);
    EXPECT_EQ(world.scrollx, c.scrollx) << "figure at x " << c.x;
    EXPECT_EQ(world.scrolly, 40) << "figure at x " << c.x;
  }
}

TEST(RulesByHand, AWalkerLeavesTheGroundByItsDistanceFromTheTicksStartingRow) {
  // Walking in the open with vy 0.5: gravity makes it 0.6f, one sub-step. From 30.9f the foot
  // ends at 31.5f, 1.5 below trunc(30.9) although it moved only 0.6; from 30.2f it ends at
  // 30.800001f (the float nearest the sum), 0.8 below row 30.
  struct Case {
    float y;
    float y_after;
    std::int32_t action;
  } cases[] = {{30.9f, 31.5f, kAirborne}, {30.2f, 30.800001f, kWalking}};
  for (const Case& c : cases) {
    World world = MakeWorld(kWallRoom);
    world.tick = 7;
    TPlayer& f = PlaceFigure(world, 20.0f, c.y, kWalking);
    f.vy = 0.5f;
    f.UpdateOne(world);
    EXPECT_EQ(f.action, c.action) << "from y " << c.y;
    EXPECT_EQ(f.y, c.y_after) << "from y " << c.y;
    EXPECT_EQ(f.x, 21.0f);
    EXPECT_EQ(f.time, 7);  // still walking when step 10 stamps the time
  }
}

TEST(RulesByHand, AFigureStuckInAWallSetsAllFourFlagsAndIsPushedUpFourPixels) {
  // At x 29 the right probes (x + 4 = 33) lie inside the wall. vy 1.5 + 0.1 gives two sub-steps
  // of (0.5, 0.8). Sub-step 1: blocked moving right (vx 1) and moving down (dy 0.8). Sub-step 2:
  // vx and dy are 0 now, so the same blocks count as left and up.
  World world = MakeWorld(kWallRoom);
  TPlayer& f = PlaceFigure(world, 29.0f, 30.0f, kAirborne);
  f.vx = 1.0f;
  f.vy = 1.5f;
  f.UpdateOne(world);
  EXPECT_EQ(f.touching, (std::array<std::int32_t, 4>{1, 1, 1, 1}));
  // Airborne does not turn at walls, so vx stays 0; touching[kTouchDown] lands it, and the standard
  // body overlaps the wall at every height, so the push-ups stop after four: 30 -> 26.
  EXPECT_EQ(f.action, kWalking);
  EXPECT_EQ(f.x, 29.0f);
  EXPECT_EQ(f.y, 26.0f);
  EXPECT_EQ(f.vx, 0.0f);
  EXPECT_EQ(f.vy, 0.1f);
  EXPECT_EQ(f.time, 0);
  // Landing puff facing right: (trunc(29 - 1 - 5), trunc(26 - 7)), tile 5.
  ASSERT_EQ(world.sprites.size(), 1u);
  EXPECT_EQ(world.sprites[0].x, 23);
  EXPECT_EQ(world.sprites[0].y, 19);
  EXPECT_EQ(world.sprites[0].tile.idx, 5);
}

}  // namespace
}  // namespace wander
