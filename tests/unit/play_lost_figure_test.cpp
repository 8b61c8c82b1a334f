// SPDX-License-Identifier: MIT
// Whole ticks of a figure that can no longer be saved: one that falls below the map dies, and
// the give-up key ends the controlled figure while playing and does nothing in other states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_world.h"

namespace wander {
namespace {

using test::Keys;
using test::MakeWorld;
using test::Tick;

// Four rows, so the figure has left the map for good once its foot line is below 8 * 4 + 16.
constexpr float kFallOutLine = 48.0f;

// An open floor under the spawn; and a ledge that ends at the map's open right side.
const std::vector<std::string> kOpenFloor = {"#.S..#", "#....#", "#....#", "#....#"};
const std::vector<std::string> kOpenSide = {"......", ".S....", "......", "####.."};

// Ticks with no keys until the figure's action changes from `from`, at most `limit` ticks.
// Records the foot line before that last tick.
bool TickUntilActionLeaves(World& world, const TPlayer& f, std::int32_t from, float& y_before,
                           int limit = 400) {
  for (int i = 0; i < limit; ++i) {
    y_before = f.y;
    Tick(world);
    if (f.action != from) return true;
  }
  return false;
}

TEST(LostFigure, AFigureBelowTheMapDiesInTheTickItsFootLinePassesTheLine) {
  struct Case {
    std::string name;
    std::vector<std::string> level;
    std::int32_t lives;
    std::int32_t gamestate_after;
  };
  const Case cases[] = {
      {"open floor", kOpenFloor, 10, kWaiting},
      {"off the open side", kOpenSide, 10, kWaiting},
      {"with the last life", kOpenFloor, 1, kGameOver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = MakeWorld(c.level);
    world.lives = c.lives;
    Tick(world, 1, {.right = 1});
    const std::shared_ptr<TPlayer> f = world.player;
    ASSERT_TRUE(f);
    // Walking or falling until it is lost; it never lands anywhere.
    float y_before = 0.0f;
    std::int32_t from = f->action;
    while (from == kAirborne || from == kWalking) {
      ASSERT_TRUE(TickUntilActionLeaves(world, *f, from, y_before));
      if (f->action == kDying) break;
      from = f->action;
    }
    ASSERT_EQ(f->action, kDying);
    EXPECT_LE(y_before, kFallOutLine);  // not one tick earlier
    EXPECT_GT(f->y, kFallOutLine);
    EXPECT_EQ(world.lives, c.lives - 1);
    EXPECT_EQ(world.gamestate, c.gamestate_after);
    EXPECT_EQ(world.player, nullptr);
    EXPECT_EQ(world.spawntime, world.tick - 1 + 18);
    // It goes on falling as a dying figure does, and dies only once.
    Tick(world, 200);
    EXPECT_EQ(f->action, kDying);
    EXPECT_EQ(world.lives, c.lives - 1);
    EXPECT_GT(f->y, kFallOutLine + 100.0f);
  }
}

TEST(LostFigure, AFinishedFigureBelowTheMapStaysFinished) {
  World world = MakeWorld(kOpenFloor);
  Tick(world, 1, {.right = 1});
  TPlayer& f = *world.player;
  f.action = kFinished;
  f.y = kFallOutLine + 50.0f;
  world.gamestate = kLevelDone;
  Tick(world, 5);
  EXPECT_EQ(f.action, kFinished);
  EXPECT_EQ(f.y, kFallOutLine + 50.0f);
  EXPECT_EQ(world.lives, 10);
  EXPECT_EQ(world.gamestate, kLevelDone);
}

// A room with a floor, where nothing else can kill.
const std::vector<std::string> kRoom = {"#......#", "#..S...#", "#......#", "########"};

void GiveUp(World& world, Keys keys = {}) {
  Engine::Update(world, keys.up, keys.down, keys.left, keys.right, 1);
}

TEST(LostFigure, GivingUpEndsTheControlledFigureAfterTheKeysOfItsPass) {
  World world = MakeWorld(kRoom);
  Tick(world, 1, {.right = 1});
  const std::shared_ptr<TPlayer> f = world.player;
  Tick(world, 30);  // landed and walking right
  ASSERT_EQ(f->action, kWalking);
  GiveUp(world, {.left = 1});
  EXPECT_EQ(f->dir, 0);  // Left turned it first
  EXPECT_EQ(f->action, kDying);
  EXPECT_EQ(world.player, nullptr);
  EXPECT_EQ(world.lives, 9);
  EXPECT_EQ(world.gamestate, kWaiting);
  EXPECT_EQ(world.spawntime, world.tick - 1 + 18);

  // In the spawn pass the new figure is given up at once.
  Tick(world, 20);
  GiveUp(world, {.right = 1});
  ASSERT_EQ(world.players.size(), 2u);
  EXPECT_EQ(world.players[1]->action, kDying);
  EXPECT_EQ(world.lives, 8);
  // With the last life the game is over.
  world.lives = 1;
  Tick(world, 20);
  GiveUp(world, {.left = 1});
  EXPECT_EQ(world.gamestate, kGameOver);
  EXPECT_EQ(world.lives, 0);
}

TEST(LostFigure, TheGiveUpKeyDoesNothingOutsidePlay) {
  for (const std::int32_t state : {kWaiting, kLevelDone, kGameOver}) {
    SCOPED_TRACE(state);
    World world = MakeWorld(kRoom);
    Tick(world, 1, {.right = 1});
    const std::shared_ptr<TPlayer> f = world.player;
    Tick(world, 30);
    if (state == kLevelDone) f->action = kFinished;
    world.gamestate = state;
    const std::int32_t action = f->action;
    GiveUp(world);
    EXPECT_EQ(f->action, action);
    EXPECT_EQ(world.lives, 10);
    EXPECT_EQ(world.gamestate, state);
    EXPECT_EQ(world.players.size(), 1u);  // no spawn either
  }
}

}  // namespace
}  // namespace wander
