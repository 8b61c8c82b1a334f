// SPDX-License-Identifier: MIT
// Whole ticks of the game on small levels: falling, landing, walls, slides, hazards, switches,
// the exit, game over and checkpoints.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "play_world.h"
#include "render/tile_cell.h"

namespace wander {
namespace {

using test::Keys;
using test::MakeWorld;
using test::Tick;
using test::TickUntil;

TPlayer& Spawn(World& world, Keys keys = {.right = 1}) {
  Tick(world, 1, keys);
  EXPECT_EQ(world.gamestate, kPlaying);
  return *world.player;
}

bool Walking(const World& w) { return w.player && w.player->action == kWalking; }

// A box of 14x6 cells with the floor's top at pixel 40 and walls in columns 0 and 13.
const std::vector<std::string> kRoom = {"#............#", "#.S..........#", "#............#",
                                        "#............#", "#............#", "##############"};

TEST(Tick, SpawnFromTheKeysOfState0) {
  struct Case {
    Keys keys;
    std::int32_t gamestate;
    float vx;
    std::int32_t dir;
  };
  const Case cases[] = {
      {{.right = 1}, kPlaying, 1.0f, 1},
      {{.left = 1}, kPlaying, -1.0f, 0},
      {{.left = 1, .right = 1}, kPlaying, 1.0f, 1},  // Right is handled last
      {{.right = 3}, kPlaying, 1.0f, 1},             // the Right key sets 1.0 again
      {{.up = 1, .right = 1}, kWaiting, 0.0f, 0},    // Up only moves the view
      {{.down = 1}, kWaiting, 0.0f, 0},
  };
  for (const Case& c : cases) {
    World world = MakeWorld(kRoom);
    Tick(world, 1, c.keys);
    EXPECT_EQ(world.gamestate, c.gamestate);
    EXPECT_EQ(world.tick, 1);
    if (c.gamestate != kPlaying) {
      EXPECT_TRUE(world.players.empty());
      continue;
    }
    const TPlayer& p = *world.player;
    EXPECT_EQ(p.action, kAirborne);
    EXPECT_EQ(p.vx, c.vx);
    EXPECT_EQ(p.dir, c.dir);
    // Made at (column * 8 + 4, row * 8 + 12), then one tick of movement.
    EXPECT_EQ(p.x, 20.0f + c.vx);
    EXPECT_EQ(p.y, 20.0f + 0.1f);
    EXPECT_TRUE(world.sprites.empty());  // a new figure touches nothing: no puff
  }
}

TEST(Tick, FreeFallGainsATenthAndStopsAt2Point5) {
  std::vector<std::string> shaft(80, "#.....#");
  shaft[0] = "#.S...#";
  World world = MakeWorld(shaft);
  TPlayer& p = Spawn(world, {.left = 1});
  float expected_vy = 0.1f;
  for (int t = 0; t < 40; ++t) {
    ASSERT_EQ(p.vy, expected_vy) << "tick " << t;
    const float before = p.y;
    Tick(world);
    expected_vy = std::min(expected_vy + 0.1f, 2.5f);
    if (expected_vy == 2.5f) {
      EXPECT_NEAR(p.y - before, 2.5f, 1e-4f);
    }
  }
  EXPECT_EQ(p.vy, 2.5f);
  EXPECT_EQ(p.action, kAirborne);
}

TEST(Tick, LandingSettlesOnTheFloorAndLeavesAPuff) {
  World world = MakeWorld(kRoom);
  Spawn(world);
  ASSERT_TRUE(TickUntil(world, Walking, 100));
  const TPlayer& p = *world.player;
  EXPECT_EQ(p.touching, (std::array<std::int32_t, 4>{0, 0, 0, 1}));
  EXPECT_EQ(p.vy, 0.1f);
  EXPECT_GE(p.y, 39.0f);
  EXPECT_LT(p.y, 40.0f);
  ASSERT_FALSE(world.sprites.empty());
  EXPECT_EQ(world.sprites.back().tile.idx, 5);  // landing, facing right
  EXPECT_EQ(world.sprites.back().x, static_cast<std::int32_t>(p.x - 1.0f - 5.0f));
  // Settled: blocked downward in every tick, vy back to 0.1.
  Tick(world, 5);
  EXPECT_EQ(p.touching[kTouchDown], 1);
  EXPECT_EQ(p.vy, 0.1f);
}

TEST(Tick, LandingFromASpinJumpPushesTheTallBodyOutOfTheFloor) {
  World world = MakeWorld(kRoom);
  Spawn(world);
  Tick(world, 1, {.up = 1});
  TPlayer& p = *world.player;
  ASSERT_EQ(p.action, kSpinJump);
  EXPECT_EQ(p.time, 1);
  ASSERT_TRUE(TickUntil(world, Walking, 100));
  // The small body stops only when y - 3 reaches the floor's top, pixel 40; the standing body
  // is then lifted out by whole pixels, to stand on it.
  EXPECT_GE(p.y, 39.0f);
  EXPECT_LT(p.y, 40.0f);
  std::vector<TouchedTile> met;
  EXPECT_EQ(p.Collide(world, p.x, p.y, met), 0);
}

TEST(Tick, KeysActOncePerTickInTheOrderUpDownLeftRight) {
  struct Case {
    const char* name;
    Keys keys;
    std::int32_t action;
    float vx;
  };
  const Case cases[] = {
      {"up twice is one jump", {.up = 2}, kAirborne, 1.0f},
      {"up then down is a drop that lands at once", {.up = 1, .down = 1}, kWalking, 0.0f},
      {"down then left: the slide ignores left", {.down = 1, .left = 1}, kSlide, 1.0f},
      {"left turns a walker", {.left = 1}, kWalking, -1.0f},
  };
  for (const Case& c : cases) {
    World world = MakeWorld(kRoom);
    Spawn(world);
    ASSERT_TRUE(TickUntil(world, Walking, 100));
    Tick(world, 1, c.keys);
    EXPECT_EQ(world.player->action, c.action) << c.name;
    EXPECT_EQ(world.player->vx, c.vx) << c.name;
  }
}

TEST(Tick, WalkersTurnAtWallsAndAirborneFiguresStop) {
  World world = MakeWorld(kRoom);
  TPlayer& p = Spawn(world);
  ASSERT_TRUE(TickUntil(
      world, [](const World& w) { return w.player->dir == 0; }, 200));
  // Walked right to x = 99: x + 4 = 104 is the right wall.
  EXPECT_EQ(p.x, 99.0f);
  EXPECT_EQ(p.vx, -1.0f);
  EXPECT_EQ(p.touching[kTouchRight], 1);
  EXPECT_EQ(world.sprites.back().tile.idx, 6);  // wall bump, now facing left
  EXPECT_EQ(world.sprites.back().x, 99 - 3 - 0);
  ASSERT_TRUE(TickUntil(
      world, [](const World& w) { return w.player->dir == 1; }, 200));
  EXPECT_EQ(world.sprites.back().tile.idx, 7);

  // Falling against a wall: stopped sideways, no turn.
  World fall = MakeWorld(
      {"#.......#", "#....S..#", "#.......#", "#.......#", "#.......#", "#.......#", "#########"});
  TPlayer& q = Spawn(fall);
  ASSERT_TRUE(TickUntil(
      fall, [](const World& w) { return w.player->touching[kTouchRight] == 1; }, 50));
  EXPECT_EQ(q.action, kAirborne);
  EXPECT_EQ(q.vx, 0.0f);
  EXPECT_EQ(q.dir, 1);
}

TEST(Tick, ASlideStaysLowUnderACeilingAndStandsUpBeyondIt) {
  World world = MakeWorld(
      {"##############", "#............#", "#.S..######..#", "#............#", "##############"});
  Spawn(world);
  ASSERT_TRUE(TickUntil(world, Walking, 100));
  // Finished sprites leave the list, so the trail is collected tick by tick.
  std::vector<std::int32_t> trail_ticks;  // trail, facing right
  auto collect = [&](std::uint64_t before) {
    const std::size_t made = static_cast<std::size_t>(world.spritesmade - before);
    for (std::size_t i = world.sprites.size() - made; i < world.sprites.size(); ++i) {
      if (world.sprites[i].tile.idx == 3) trail_ticks.push_back(world.sprites[i].tile.time);
    }
  };
  std::uint64_t before = world.spritesmade;
  Tick(world, 1, {.down = 1});
  collect(before);
  TPlayer& p = *world.player;
  ASSERT_EQ(p.action, kSlide);
  const std::int32_t start = p.time;
  while (p.action == kSlide && world.tick < start + 200) {
    before = world.spritesmade;
    Tick(world);
    collect(before);
  }
  // The ceiling covers columns 5..10, pixels 40..87: the slide lasted far beyond its 30 ticks
  // and stood up the moment x - 4 cleared it.
  EXPECT_EQ(p.action, kWalking);
  EXPECT_GT(world.tick - start, 31);
  EXPECT_EQ(static_cast<std::int32_t>(p.x - 4.0f), 88);
  ASSERT_GE(trail_ticks.size(), 3u);
  for (std::size_t i = 0; i < trail_ticks.size(); ++i) {
    EXPECT_EQ(trail_ticks[i] - start, static_cast<std::int32_t>(7 * i));
  }
}

TEST(Tick, ASlideIntoAWallSpinsAndLandsInTheSameTick) {
  World world = MakeWorld({"#.....#", "#.S...#", "#.....#", "#.....#", "#######"});
  Spawn(world);
  ASSERT_TRUE(TickUntil(world, Walking, 100));
  Tick(world, 1, {.down = 1});
  TPlayer& p = *world.player;
  ASSERT_TRUE(TickUntil(
      world, [](const World& w) { return w.player->dir == 0; }, 30));
  EXPECT_EQ(p.action, kWalking);  // spin jump, then landed by the same tick's ground
  EXPECT_EQ(p.vy, -2.0f);
  EXPECT_EQ(p.vx, -1.0f);
  ASSERT_GE(world.sprites.size(), 2u);
  EXPECT_EQ(world.sprites[world.sprites.size() - 2].tile.idx, 6);  // wall bump
  EXPECT_EQ(world.sprites.back().tile.idx, 4);                     // landing, facing left
  ASSERT_TRUE(TickUntil(
      world, [](const World& w) { return w.player->action == kAirborne; }, 2));
}

TEST(Tick, HazardsKillFromTheirSide) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Keys after_landing;
    std::optional<float> vx_after_death;  // thrown off a wall
  };
  const Case cases[] = {
      {"floor spikes",
       {"#......#", "#.S....#", "#......#", "#....v.#", "########"},
       {},
       std::nullopt},
      {"spikes on a left wall",
       {"#......#", "#....S.#", "#......#", "#].....#", "########"},
       {.left = 1},
       1.0f},
      {"spikes on a right wall",
       {"#......#", "#.S....#", "#......#", "#.....[#", "########"},
       {},
       -1.0f},
      {"ceiling spikes",
       {"#######", "#######", "#.nnn.#", "#.S...#", "#.....#", "#######"},
       {.up = 1},
       std::nullopt},
  };
  for (const Case& c : cases) {
    World world = MakeWorld(c.rows);
    Spawn(world);
    ASSERT_TRUE(TickUntil(world, Walking, 100)) << c.name;
    Tick(world, 1, c.after_landing);
    const std::shared_ptr<TPlayer> figure = world.players[0];
    ASSERT_TRUE(TickUntil(
        world, [&](const World&) { return figure->action == kDying; }, 100))
        << c.name;
    EXPECT_EQ(world.player, nullptr) << c.name;
    EXPECT_EQ(world.lives, 9) << c.name;
    EXPECT_EQ(world.gamestate, kWaiting) << c.name;
    EXPECT_EQ(world.spawntime, world.tick - 1 + 18) << c.name;
    if (c.vx_after_death) {
      EXPECT_EQ(figure->vx, *c.vx_after_death) << c.name;
    }
    // It falls and lies dead; it dies only once.
    ASSERT_TRUE(TickUntil(
        world, [&](const World&) { return figure->action == kDead; }, 100))
        << c.name;
    EXPECT_EQ(figure->vx, 0.0f);
    Tick(world, 50);
    EXPECT_EQ(world.lives, 9) << c.name;
  }
}

TEST(Tick, SwitchesTurnTheirLayerOffAndAutoOnBringsItBack) {
  // A floor switch on layer 1 and a block of layer 1 that hides while it is off.
  const std::vector<std::string> rows = {
      "#............................#", "#.S..........................#",
      "#.....X......................#", "#....w.......................#",
      "##############################"};
  for (const std::int32_t autoon : {0, 1}) {
    World world = MakeWorld(rows, autoon);
    Spawn(world);
    const TLayer& layer = *world.layers[1];
    ASSERT_TRUE(TickUntil(
        world, [&](const World&) { return layer.on == 0; }, 100));
    EXPECT_EQ(render::DrawnCell(world, *world.frontmap.At(6, 2)), -1);   // the block is gone
    EXPECT_EQ(render::DrawnCell(world, *world.frontmap.At(5, 3)), 161);  // the switch shows "off"
    // Walk off the switch, then count the ticks since the last press.
    ASSERT_TRUE(TickUntil(
        world, [](const World& w) { return w.player->x > 50.0f; }, 100));
    if (autoon == 0) {
      Tick(world, 100);
      EXPECT_EQ(layer.on, 0);
      continue;
    }
    const std::int32_t off_for = layer.backon;
    ASSERT_LT(off_for, 20);
    Tick(world, 19 - off_for);
    EXPECT_EQ(layer.on, 0);
    Tick(world);
    EXPECT_EQ(layer.on, 1);
    EXPECT_EQ(render::DrawnCell(world, *world.frontmap.At(6, 2)), 181);  // the block is back
  }

  // The any-side switch is a wall of its own.
  World wall = MakeWorld({"#.....#", "#.S..a#", "#....a#", "#....a#", "#######"});
  Spawn(wall);
  ASSERT_TRUE(TickUntil(
      wall, [](const World& w) { return w.player->dir == 0; }, 100));
  EXPECT_EQ(wall.layers[1]->on, 0);
}

TEST(Tick, TheExitEndsTheLevelOrTheGame) {
  const std::vector<std::string> rows = {"#......#", "#.S....#", "#......#", "#....E.#",
                                         "########"};
  for (const std::int32_t levelcount : {1, 2}) {
    World world = MakeWorld(rows, 0, levelcount);
    TPlayer& p = Spawn(world);
    ASSERT_TRUE(TickUntil(
        world, [](const World& w) { return w.gamestate != kPlaying; }, 100));
    EXPECT_EQ(world.gamestate, levelcount == 1 ? kWon : kLevelDone);
    EXPECT_EQ(p.action, kFinished);
    const float x = p.x;
    Tick(world, 3, {.up = 1});
    EXPECT_EQ(p.x, x);                                                // never moves again
    EXPECT_EQ(world.gamestate, levelcount == 1 ? kWon : kLevelDone);  // Up does nothing here
    Tick(world, 1, {.right = 1});
    EXPECT_EQ(world.gamestate, levelcount == 1 ? kWon : kLoadNext);
  }
}

TEST(Tick, TheLastLifeEndsTheGameAndUpStartsANewOne) {
  World world = MakeWorld({"#......#", "#.S....#", "#......#", "#....v.#", "########"});
  world.lives = 1;
  Spawn(world);
  ASSERT_TRUE(TickUntil(
      world, [](const World& w) { return w.gamestate != kPlaying; }, 100));
  EXPECT_EQ(world.gamestate, kGameOver);
  EXPECT_EQ(world.lives, 0);
  Tick(world, 30, {.left = 1, .right = 1});
  EXPECT_EQ(world.gamestate, kGameOver);
  Tick(world, 1, {.up = 1});
  EXPECT_EQ(world.gamestate, kNewGame);
}

TEST(Tick, AReachedCheckpointIsWhereTheNextFigureEnters) {
  World world = MakeWorld({"#........#", "#.S......#", "#...k....#", "#......v.#", "##########"});
  Spawn(world);
  ASSERT_TRUE(TickUntil(
      world, [](const World& w) { return w.frontmap.At(4, 2)->vis == 0; }, 100));
  EXPECT_EQ(Engine::FindStart(world), (std::array<std::int32_t, 2>{4, 2}));
  ASSERT_TRUE(TickUntil(
      world, [](const World& w) { return w.gamestate == kWaiting; }, 100));
  const std::int32_t ready = world.spawntime;
  // Too early: the press is spent.
  while (world.tick < ready) {
    Tick(world, 1, {.right = 1});
    ASSERT_EQ(world.gamestate, kWaiting);
  }
  Tick(world, 1, {.left = 1});
  ASSERT_EQ(world.gamestate, kPlaying);
  ASSERT_EQ(world.players.size(), 2u);  // the body stays, the new figure comes after it
  EXPECT_EQ(world.player, world.players[1]);
  EXPECT_EQ(world.player->x, 4 * 8 + 4 - 1.0f);
  EXPECT_EQ(world.player->y, 2 * 8 + 12 + 0.1f);
}

// The tick notes every vis it changes where it changes it: what the notes say changed is what
// a scan of the whole front grid before and after each tick finds.
TEST(VisLog, NotesWhatAScanOfTheGridWouldFind) {
  World world = MakeWorld({"#..............#", "#.S............#", "#..c.k.c+..k.c.#",
                           "#..............#", "################"});
  world.vislog.on = true;
  auto scan = [](const World& w) {
    std::map<std::pair<std::int32_t, std::int32_t>, int> vis;
    w.frontmap.ForEach([&](std::int32_t column, std::int32_t row, const TTile& tile) {
      vis[{column, row}] = tile.vis;
    });
    return vis;
  };
  Spawn(world);
  int changes = 0;
  for (int tick = 0; tick < 400; ++tick) {
    const auto before = scan(world);
    Tick(world, 1, {.right = tick % 90 == 0 ? 1 : 0});
    const auto after = scan(world);
    std::set<std::pair<std::int32_t, std::int32_t>> scanned, noted;
    for (const auto& [cell, vis] : after) {
      if (before.at(cell) != vis) scanned.insert(cell);
    }
    std::set<std::pair<std::int32_t, std::int32_t>> seen;
    for (const VisWrite& write : world.vislog.writes) {
      // A cell's first write holds the vis it had before the tick.
      if (!seen.insert({write.column, write.row}).second) continue;
      EXPECT_EQ(write.before, before.at({write.column, write.row}));
      if (after.at({write.column, write.row}) != write.before) {
        noted.insert({write.column, write.row});
      }
    }
    EXPECT_EQ(noted, scanned) << "tick " << world.tick;
    changes += static_cast<int>(scanned.size());
  }
  // The coins and the life once each; the figure walks to and fro, so the checkpoints take
  // turns and each reset changes the other one back.
  EXPECT_GE(changes, 9);
}

}  // namespace
}  // namespace wander
