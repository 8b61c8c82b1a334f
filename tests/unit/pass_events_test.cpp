// SPDX-License-Identifier: MIT
// What a pass did, read from the world around whole ticks on small levels.
#include <gtest/gtest.h>

#include <map>

#include "game/headless_run.h"
#include "game/pass_events.h"
#include "play_game_dir.h"
#include "play_world.h"

namespace wander {
namespace {

using test::Keys;
using test::MakeWorld;

// One tick with the watch around it, as a pass does it.
PassEvents WatchedTick(World& world, Keys keys = {}) {
  PassWatch watch;
  watch.PassStarts(world);
  watch.BeforeUpdate(world);
  Engine::Update(world, keys.up, keys.down, keys.left, keys.right);
  return watch.PassEnded(world);
}

// The ticks at which each event came, over `ticks` ticks with the keys of `script`.
using Timeline = std::map<PassEvent, std::vector<int>>;
Timeline RunTicks(World& world, int ticks, const std::map<int, Keys>& script) {
  Timeline timeline;
  for (int t = 0; t < ticks; ++t) {
    const auto keys = script.find(t);
    const PassEvents events = WatchedTick(world, keys != script.end() ? keys->second : Keys{});
    for (const PassEvent e : events.List()) timeline[e].push_back(t);
  }
  return timeline;
}

std::size_t Count(const Timeline& timeline, PassEvent event) {
  const auto it = timeline.find(event);
  return it == timeline.end() ? 0 : it->second.size();
}

// A long hall with the floor's top at pixel 40, and a short room with its right wall at pixel 64.
const std::vector<std::string> kHall = {
    "#......................................#", "#.S....................................#",
    "#......................................#", "#......................................#",
    "#......................................#", "########################################"};
const std::vector<std::string> kRoom = {"#.......#", "#.S.....#", "#.......#",
                                        "#.......#", "#.......#", "#########"};

TEST(PassEvents, EachEventOfPlayComesOnceWhereItHappens) {
  using E = PassEvent;
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::int32_t lives, coins, autoon;
    std::map<int, Keys> script;
    int ticks;
    std::map<PassEvent, std::size_t> counts;  // events not named here must not come at all
  };
  const Case cases[] = {
      {"spawn, fall, land, turn at the wall",
       kRoom,
       10,
       0,
       0,
       {{0, {.right = 1}}},
       80,
       {{E::kSpawn, 1}, {E::kLanding, 1}, {E::kWallBump, 1}}},
      {"a jump, then a spin in the air",
       kHall,
       10,
       0,
       0,
       {{0, {.right = 1}}, {20, {.up = 1}}, {30, {.up = 1}}},
       120,
       {{E::kSpawn, 1}, {E::kLanding, 2}, {E::kJump, 1}, {E::kSpinJump, 1}}},
      {"a drop from a jump",
       kHall,
       10,
       0,
       0,
       {{0, {.right = 1}}, {20, {.up = 1}}, {24, {.down = 1}}},
       60,
       {{E::kSpawn, 1}, {E::kLanding, 2}, {E::kJump, 1}, {E::kDrop, 1}}},
      // The bump leaves it walking on the ground with a jump's speed: it rises the next tick.
      {"a slide into the wall jumps off it",
       kRoom,
       10,
       0,
       0,
       {{0, {.right = 1}}, {20, {.down = 1}}},
       60,
       {{E::kSpawn, 1}, {E::kLanding, 2}, {E::kSlide, 1}, {E::kWallBump, 1}, {E::kJump, 1}}},
      {"walking off a ledge is no jump",
       {"#.........#", "#.S.......#", "#.........#", "####......#", "#.........#", "#.........#",
        "###########"},
       10,
       0,
       0,
       {{0, {.right = 1}}},
       50,
       {{E::kSpawn, 1}, {E::kLanding, 2}}},
      {"two coins, a life and a checkpoint",
       {"#...........#", "#.S.........#", "#.....k.....#", "#..cc..+....#", "#############"},
       10,
       0,
       0,
       {{0, {.right = 1}}},
       70,
       {{E::kSpawn, 1}, {E::kLanding, 1}, {E::kCoin, 2}, {E::kExtraLife, 1}, {E::kCheckpoint, 1}}},
      {"the hundredth coin is a life",
       {"#.........#", "#.S.......#", "#.........#", "#...c.....#", "###########"},
       10,
       99,
       0,
       {{0, {.right = 1}}},
       40,
       {{E::kSpawn, 1}, {E::kLanding, 1}, {E::kCoin, 1}, {E::kExtraLife, 1}}},
      {"a switch off, and back on by itself",
       {"#............................#", "#.S..........................#",
        "#............................#", "#....w.......................#",
        "##############################"},
       10,
       0,
       1,
       {{0, {.right = 1}}},
       100,
       {{E::kSpawn, 1}, {E::kLanding, 1}, {E::kLayerOff, 1}, {E::kLayerOn, 1}}},
      {"the last life: death and game over",
       {"#......#", "#.S....#", "#......#", "#....v.#", "########"},
       1,
       0,
       0,
       {{0, {.right = 1}}},
       60,
       {{E::kSpawn, 1}, {E::kLanding, 2}, {E::kDeath, 1}, {E::kGameOver, 1}}},
      {"the exit of the last level",
       {"#......#", "#.S....#", "#......#", "#....E.#", "########"},
       10,
       0,
       0,
       {{0, {.right = 1}}},
       40,
       {{E::kSpawn, 1}, {E::kLanding, 1}, {E::kWon, 1}}},
  };
  for (const Case& c : cases) {
    World world = MakeWorld(c.rows, c.autoon);
    world.lives = c.lives;
    world.coins = c.coins;
    const Timeline timeline = RunTicks(world, c.ticks, c.script);
    for (std::size_t i = 0; i < kPassEventCount; ++i) {
      const auto e = static_cast<PassEvent>(i);
      const auto expected = c.counts.find(e);
      EXPECT_EQ(Count(timeline, e), expected == c.counts.end() ? 0 : expected->second)
          << c.name << ": " << PassEventName(e);
    }
  }
}

TEST(PassEvents, ACoinSoundsInThePassThatTakesIt) {
  World world =
      MakeWorld({"#.........#", "#.S.......#", "#.........#", "#...c.....#", "###########"});
  WatchedTick(world, {.right = 1});
  for (int t = 0; t < 40 && world.coins == 0; ++t) {
    const PassEvents events = WatchedTick(world);
    EXPECT_EQ(events.Has(PassEvent::kCoin), world.coins == 1) << "tick " << world.tick;
  }
  EXPECT_EQ(world.coins, 1);
}

TEST(PassEvents, ABodyLyingOnASwitchSwitchesOnlyOnce) {
  // The figure dies on the spike and its body comes to rest on the switch beside it, which it
  // presses every tick from then on.
  World world = MakeWorld({"#......#", "#.S....#", "#......#", "#....vw#", "########"}, 1);
  const Timeline timeline = RunTicks(world, 200, {{0, {.right = 1}}});
  ASSERT_EQ(Count(timeline, PassEvent::kDeath), 1u);
  EXPECT_EQ(world.players[0]->action, kDead);
  EXPECT_EQ(world.layers[1]->on, 0);  // held off: the body is on it
  EXPECT_EQ(Count(timeline, PassEvent::kLayerOff), 1u);
  EXPECT_EQ(Count(timeline, PassEvent::kLayerOn), 0u);
}

TEST(PassEvents, ANewGameAndTheNextLevelThroughWholePasses) {
  std::string text;
  for (int pass = 0; pass <= 400; ++pass) text += std::to_string(pass) + " R\n";
  HeadlessRun run(
      test::FixtureStore({{"01-coins.dat", "coins.txt"}, {"02-coins.dat", "coins.txt"}}),
      InputScript::Parse(text, "script"));
  PassWatch watch;
  Timeline timeline;
  while (run.passes_done() < 400) {
    watch.PassStarts(run.world());
    const std::int64_t pass = run.passes_done();
    run.Step([&](const World& w) { watch.BeforeUpdate(w); });
    for (const PassEvent e : watch.PassEnded(run.world()).List()) {
      timeline[e].push_back(static_cast<int>(pass));
    }
  }
  EXPECT_EQ(timeline[PassEvent::kNewGame], std::vector<int>{0});
  EXPECT_EQ(Count(timeline, PassEvent::kSpawn), 2u);
  EXPECT_EQ(Count(timeline, PassEvent::kLevelDone), 1u);
  EXPECT_EQ(Count(timeline, PassEvent::kWon), 1u);
  EXPECT_EQ(Count(timeline, PassEvent::kCoin), 4u);
  EXPECT_EQ(Count(timeline, PassEvent::kCheckpoint), 2u);
}

}  // namespace
}  // namespace wander
