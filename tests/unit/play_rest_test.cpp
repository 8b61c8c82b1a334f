// SPDX-License-Identifier: MIT
// Bodies at rest are skipped: the same world ticked with every body's tick run in full must
// agree with it tick for tick, on switches, on layers that turn off under a body, beside a coin
// taken and under a walker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_world.h"
#include "player/rest.h"

namespace wander {
namespace {

using test::MakeWorld;

struct Body {
  float x, y;
};

struct Case {
  const char* name;
  std::vector<std::string> rows;
  std::int32_t autoon;
  std::vector<Body> bodies;
  bool walker;  // a live figure walks right from the spawn
};

World Build(const Case& c) {
  World world = MakeWorld(c.rows, c.autoon);
  for (const Body& b : c.bodies) {
    const auto body = TPlayer::Create(world, 0, 0, 0);
    body->x = b.x;
    body->y = b.y;
    body->vx = 0.0f;
    body->action = kDead;
  }
  if (c.walker) {
    const auto [column, row] = Engine::FindStart(world);
    world.player = TPlayer::Create(world, column * 8 + 4, row * 8 + 12, 1);
    world.player->action = kAirborne;
    world.gamestate = kPlaying;
  }
  return world;
}

TEST(BodiesAtRest, SkippingThemChangesNoTick) {
  const Case cases[] = {
      // One body lies on the floor switch and presses it again each time the layer comes
      // back; the body on the layer's blocks falls when they go; one lies still throughout.
      {"switch under a body, blocks gone under another",
       {"..........", "..........", "....XXX...", "..........", "S.........", ".w........",
        "##########"},
       20,
       {{44.0f, 16.0f}, {12.0f, 0.0f}, {68.0f, 48.0f}},
       false},
      // A walker takes the coins beside two bodies and walks over a third.
      {"a walker takes coins beside bodies",
       {"............", "............", "............", "S...........", "..c.c...c...",
        "############"},
       0,
       {{28.0f, 40.0f}, {52.0f, 40.0f}, {76.0f, 40.0f}},
       true},
      // A body falls onto an any-side switch that blocks by itself, then lies on it.
      {"a body on an any-side switch",
       {"..........", "..........", "S.........", "..........", "...a......", "....XX....",
        "##########"},
       5,
       {{28.0f, 0.0f}, {44.0f, 40.0f}},
       false},
  };
  for (const Case& c : cases) {
    World skipping = Build(c);
    World full = Build(c);
    int skipped = 0;
    for (int tick = 0; tick < 400; ++tick) {
      for (const auto& body : skipping.players) {
        if (body->rest.valid && body->rest.cells == CellChanges(skipping)) ++skipped;
      }
      for (const auto& body : full.players) body->rest.valid = false;
      test::Tick(skipping);
      test::Tick(full);
      ASSERT_EQ(skipping.players.size(), full.players.size()) << c.name;
      for (std::size_t i = 0; i < full.players.size(); ++i) {
        ASSERT_TRUE(Motion::Of(*skipping.players[i]) == Motion::Of(*full.players[i]))
            << c.name << ": figure " << i << " at tick " << tick;
      }
      for (std::size_t i = 0; i < full.layers.size(); ++i) {
        ASSERT_EQ(skipping.layers[i]->on, full.layers[i]->on) << c.name << " tick " << tick;
        ASSERT_EQ(skipping.layers[i]->backon, full.layers[i]->backon) << c.name;
      }
      ASSERT_EQ(skipping.coins, full.coins) << c.name << " tick " << tick;
      ASSERT_EQ(skipping.lives, full.lives) << c.name << " tick " << tick;
      ASSERT_EQ(skipping.gamestate, full.gamestate) << c.name << " tick " << tick;
      ASSERT_EQ(skipping.spritesmade, full.spritesmade) << c.name << " tick " << tick;
    }
    // Else the comparison above would prove nothing about the skip.
    EXPECT_GT(skipped, 200) << c.name;
  }
}

}  // namespace
}  // namespace wander
