// SPDX-License-Identifier: MIT
// The events the rules note in the world as they act, on small levels tick by tick, and the
// sounds a pass's events make.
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
using E = PassEvent;

// What an event's tick must have changed, read around the tick.
struct Snapshot {
  std::size_t figures = 0;
  std::int32_t coins = 0, lives = 0, gamestate = 0;
  std::int32_t action = kWalking;  // of the controlled figure, as the tick began
  // Tells a walking figure from no figure at all, as action reads kWalking in both cases.
  bool controlled = false;
  std::uint64_t sprites = 0;
  // Indexed by the layer number that a NotedEvent carries.
  std::vector<std::int32_t> layers_on;
  std::uint64_t vis_changes = 0;

  // Copies the values out, because Engine::Update changes the same World in place and a reference
  // kept here would show the state after the tick.
  explicit Snapshot(const World& world)
      : figures(world.players.size()),
        coins(world.coins),
        lives(world.lives),
        gamestate(world.gamestate),
        action(world.player ? world.player->action : kWalking),
        controlled(world.player != nullptr),
        sprites(world.spritesmade),
        vis_changes(world.vislog.changes) {
    for (const auto& layer : world.layers) layers_on.push_back(layer->on);
  }
};

// Empty when the tick from `before` to `after` shows what `event` says happened in it.
std::string NotSeen(const NotedEvent& event, const Snapshot& before, const World& after) {
  const Snapshot now(after);
  // Compares with the value before the tick only: an event that turns a layer on must have found
  // it not on. A negative layer number is ruled out before it serves as an index.
  const auto layer_is = [&](std::int32_t on) {
    return event.layer >= 0 && static_cast<std::size_t>(event.layer) < now.layers_on.size() &&
           before.layers_on[static_cast<std::size_t>(event.layer)] != on;
  };
  // Starts as true, so a new kind of event counts as seen until it is given a case below.
  bool seen = true;
  switch (event.what) {
    case E::kSpawn: seen = now.figures == before.figures + 1; break;
    case E::kJump:
    case E::kSpinJump:
    case E::kDrop:
    case E::kSlide:
      // A figure must be under control on both sides of the tick, or there would be no two actions
      // to compare. Which action it changed to is not looked at.
      seen = before.controlled && after.player && after.player->action != before.action;
      break;
    case E::kLanding:
    case E::kWallBump: seen = now.sprites > before.sprites; break;  // their dust
    // Any change of the count will do, up or down, whereas an extra life must raise the lives.
    case E::kCoin: seen = now.coins != before.coins; break;
    case E::kExtraLife: seen = now.lives > before.lives; break;
    case E::kCheckpoint: seen = now.vis_changes > before.vis_changes; break;
    case E::kLayerOff: seen = layer_is(0); break;
    case E::kLayerOn: seen = layer_is(1); break;
    case E::kDeath: seen = now.lives < before.lives; break;
    case E::kLevelDone: seen = now.gamestate == kLevelDone; break;
    case E::kGameOver: seen = now.gamestate == kGameOver; break;
    case E::kWon: seen = now.gamestate == kWon; break;
    case E::kNewGame: seen = false; break;  // never in a tick of its own
  }
  // An empty string for success lets the caller compare with "" and have the name of the unproven
  // event printed on failure.
  return seen ? "" : std::string(PassEventName(event.what)) + " without its change";
}

// The ticks at which each event was noted, over `ticks` ticks with the keys of `script`; each
// event checked against the change of its tick.
using Timeline = std::map<PassEvent, std::vector<int>>;
// The script's ticks count from 0 at the call, not from world.tick. Keys are held for the one tick
// they are listed under: with {20, up} the tick 21 already has no key down.
Timeline RunTicks(World& world, int ticks, const std::map<int, Keys>& script,
                  const char* name = "") {
  Timeline timeline;
  for (int t = 0; t < ticks; ++t) {
    const auto keys = script.find(t);
    const Keys k = keys != script.end() ? keys->second : Keys{};
    const Snapshot before(world);
    // Read before the update, which moves the world's counter on; the events are filed under the
    // number the tick began with.
    const std::int32_t tick = world.tick;
    Engine::Update(world, k.up, k.down, k.left, k.right);
    for (const NotedEvent& event : world.events.Of(tick)) {
      timeline[event.what].push_back(t);
      EXPECT_EQ(NotSeen(event, before, world), "") << name << ", tick " << t;
    }
  }
  return timeline;
}

std::size_t Count(const Timeline& timeline, PassEvent event) {
  const auto it = timeline.find(event);
  // The timeline is const, so it is searched rather than indexed; a kind that was never noted has
  // no entry and counts as 0.
  return it == timeline.end() ? 0 : it->second.size();
}

// A long hall with the floor's top at pixel 40, and a short room with its right wall at pixel 64.
const std::vector<std::string> kHall = {
    "#......................................#", "#.S....................................#",
    "#......................................#", "#......................................#",
    "#......................................#", "########################################"};
// A cell is 8 pixels wide and high: the right wall is column 8, at 8 * 8 = 64, and the floor is
// row 5, at 5 * 8 = 40.
const std::vector<std::string> kRoom = {"#.......#", "#.S.....#", "#.......#",
                                        "#.......#", "#.......#", "#########"};

TEST(RuleEvents, EachRuleThatActsNotesItsEventOnceInItsTick) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    // The levelcount decides what an exit means: with 2 levels the exit of the first gives
    // kLevelDone, with 1 it gives kWon.
    std::int32_t lives, coins, autoon, levelcount;
    std::map<int, Keys> script;
    int ticks;
    std::map<PassEvent, std::size_t> counts;  // events not named here must not come at all
  };
  // One tick of right starts the figure in each case and it keeps walking by itself, which is how
  // it meets the wall, the coins or the exit with no more keys. The figure starts above the
  // ground, so its first fall already gives one landing; a jump adds the second. In the spin case,
  // up at tick 20 leaves the ground and up at tick 30 comes while it is still in the air.
  const Case cases[] = {
      {"spawn, fall, land, turn at the wall",
       kRoom,
       10,
       0,
       0,
       1,
       {{0, {.right = 1}}},
       80,
       {{E::kSpawn, 1}, {E::kLanding, 1}, {E::kWallBump, 1}}},
      {"a jump, then a spin in the air",
       kHall,
       10,
       0,
       0,
       1,
       {{0, {.right = 1}}, {20, {.up = 1}}, {30, {.up = 1}}},
       120,
       {{E::kSpawn, 1}, {E::kLanding, 2}, {E::kJump, 1}, {E::kSpinJump, 1}}},
      {"a drop from a jump",
       kHall,
       10,
       0,
       0,
       1,
       {{0, {.right = 1}}, {20, {.up = 1}}, {24, {.down = 1}}},
       60,
       {{E::kSpawn, 1}, {E::kLanding, 2}, {E::kJump, 1}, {E::kDrop, 1}}},
      // The bump turns the slide into a spin that lands at once, on the ground it slid on; it
      // rises off it the next tick with the spin's speed.
      {"a slide into the wall jumps off it",
       kRoom,
       10,
       0,
       0,
       1,
       {{0, {.right = 1}}, {20, {.down = 1}}},
       60,
       {{E::kSpawn, 1},
        {E::kLanding, 2},
        {E::kSlide, 1},
        {E::kSpinJump, 1},
        {E::kWallBump, 1},
        {E::kJump, 1}}},
      {"walking off a ledge is no jump",
       {"#.........#", "#.S.......#", "#.........#", "####......#", "#.........#", "#.........#",
        "###########"},
       10,
       0,
       0,
       1,
       {{0, {.right = 1}}},
       50,
       {{E::kSpawn, 1}, {E::kLanding, 2}}},
      {"two coins, a life and a checkpoint",
       {"#...........#", "#.S.........#", "#.....k.....#", "#..cc..+....#", "#############"},
       10,
       0,
       0,
       1,
       {{0, {.right = 1}}},
       70,
       {{E::kSpawn, 1}, {E::kLanding, 1}, {E::kCoin, 2}, {E::kExtraLife, 1}, {E::kCheckpoint, 1}}},
      {"the hundredth coin is a life",
       {"#.........#", "#.S.......#", "#.........#", "#...c.....#", "###########"},
       10,
       99,
       0,
       1,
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
       1,
       {{0, {.right = 1}}},
       100,
       {{E::kSpawn, 1}, {E::kLanding, 1}, {E::kLayerOff, 1}, {E::kLayerOn, 1}}},
      {"the last life: death and game over",
       {"#......#", "#.S....#", "#......#", "#....v.#", "########"},
       1,
       0,
       0,
       1,
       {{0, {.right = 1}}},
       60,
       {{E::kSpawn, 1}, {E::kLanding, 2}, {E::kDeath, 1}, {E::kGameOver, 1}}},
      {"the exit of a level before the last",
       {"#......#", "#.S....#", "#......#", "#....E.#", "########"},
       10,
       0,
       0,
       2,
       {{0, {.right = 1}}},
       40,
       {{E::kSpawn, 1}, {E::kLanding, 1}, {E::kLevelDone, 1}}},
      {"the exit of the last level",
       {"#......#", "#.S....#", "#......#", "#....E.#", "########"},
       10,
       0,
       0,
       1,
       {{0, {.right = 1}}},
       40,
       {{E::kSpawn, 1}, {E::kLanding, 1}, {E::kWon, 1}}},
  };
  for (const Case& c : cases) {
    World world = MakeWorld(c.rows, c.autoon, c.levelcount);
    // Lives and coins must be in place before the first tick. With 99 coins a single one more
    // makes 100 and brings the life; with 1 life the first death ends the game.
    world.lives = c.lives;
    world.coins = c.coins;
    const Timeline timeline = RunTicks(world, c.ticks, c.script, c.name);
    // Goes through the kinds by number, so PassEvent has to run from 0 to kPassEventCount - 1
    // without gaps. Kinds missing from counts are compared with 0, which catches an event noted
    // where none belongs.
    for (std::size_t i = 0; i < kPassEventCount; ++i) {
      const auto e = static_cast<PassEvent>(i);
      const auto expected = c.counts.find(e);
      EXPECT_EQ(Count(timeline, e), expected == c.counts.end() ? 0 : expected->second)
          << c.name << ": " << PassEventName(e);
    }
  }
}

TEST(RuleEvents, ATickHoldsOnlyItsOwnEvents) {
  World world =
      MakeWorld({"#.........#", "#.S.......#", "#.........#", "#...c.....#", "###########"});
  // The spawn is noted in the very first tick, so its number has to be taken before that tick
  // runs.
  const std::int32_t spawn_tick = world.tick;
  test::Tick(world, 1, {.right = 1});
  ASSERT_EQ(world.events.Of(spawn_tick).size(), 1u);
  test::Tick(world);  // falling: nothing to note, and the spawn is no event of this tick
  // The counter has already moved on, so the tick just run is world.tick - 1.
  EXPECT_TRUE(world.events.Of(world.tick - 1).empty());
  test::Tick(world, 40);  // the landing and the coin, each noted in a tick of its own
  // Once later ticks have noted events of their own, the old number gives nothing. Whoever wants a
  // tick's events has to ask before the next ones replace them.
  EXPECT_TRUE(world.events.Of(spawn_tick).empty());
}

TEST(PassEvents, ANewGameAndTheNextLevelThroughWholePasses) {
  std::string text;
  // Right is pressed anew in each pass, because the figure of the second level needs a key to
  // start walking just as the first one did.
  for (int pass = 0; pass <= 400; ++pass) text += std::to_string(pass) + " R\n";
  HeadlessRun run(
      test::FixtureStore({{"01-coins.dat", "coins.txt"}, {"02-coins.dat", "coins.txt"}}),
      InputScript::Parse(text, "script"));
  std::map<PassEvent, std::vector<int>> timeline;
  while (run.passes_done() < 400) {
    // Both numbers are read before the step, so a pass is counted from 0 and HeardEvents is given
    // the tick at which the pass began.
    const std::int32_t tick = run.world().tick;
    const std::int64_t pass = run.passes_done();
    run.Step();
    for (const PassEvent e : HeardEvents(run.world(), tick).List()) {
      timeline[e].push_back(static_cast<int>(pass));
    }
  }
  EXPECT_EQ(timeline[PassEvent::kNewGame], std::vector<int>{0});
  // Both levels use the same map, so the totals are twice those of one: 2 coins each make 4, and 1
  // checkpoint each makes 2. The coins must fall in separate passes to count, as two in one pass
  // are heard once. The first exit gives kLevelDone and the second, on the last level, kWon.
  EXPECT_EQ(timeline[PassEvent::kSpawn].size(), 2u);
  EXPECT_EQ(timeline[PassEvent::kLevelDone].size(), 1u);
  EXPECT_EQ(timeline[PassEvent::kWon].size(), 1u);
  EXPECT_EQ(timeline[PassEvent::kCoin].size(), 4u);
  EXPECT_EQ(timeline[PassEvent::kCheckpoint].size(), 2u);
}

TEST(PassEvents, ANewGameStartedAtAnotherLevelIsStillANewGame) {
  HeadlessRun run(test::FixtureStore({{"01.dat", "coins.txt"}, {"02.dat", "coins.txt"}}),
                  InputScript::Parse("reach 2\n0 >\n", "script"));
  const std::int32_t tick = run.world().tick;
  run.Step();
  // Shows that the game really began past level 1; otherwise the next check would only repeat the
  // ordinary new game.
  EXPECT_EQ(run.world().level, 2);
  EXPECT_TRUE(HeardEvents(run.world(), tick).Has(PassEvent::kNewGame));
}

TEST(PassEvents, SoundsOfAPassEvents) {
  // The body flag sets this landing apart from that of the moving figure, which does replace the
  // move before it.
  const NotedEvent body_landing{.what = E::kLanding, .body = true};
  const auto off = [](std::int32_t layer) {
    return NotedEvent{.what = E::kLayerOff, .layer = layer};
  };
  const auto on = [](std::int32_t layer) {
    return NotedEvent{.what = E::kLayerOn, .layer = layer};
  };
  struct Case {
    const char* name;
    std::vector<NotedEvent> events;
    std::vector<PassEvent> heard;
  };
  // Within one pass repeats merge, and a move gives way to the later move, landing, death or exit
  // that ended it. Layers are weighed one by one: on(1) and off(1) leave layer 1 as it was, so
  // with off(2) beside them only kLayerOff is heard. The list does not follow the order of noting:
  // on(1) before off(2) still comes out with kLayerOff first.
  const Case cases[] = {
      {"two coins are one sound", {{E::kCoin}, {E::kCoin}}, {E::kCoin}},
      {"a jump dropped at once is a drop", {{E::kJump}, {E::kDrop}}, {E::kDrop}},
      {"a drop that lands at once is a landing", {{E::kDrop}, {E::kLanding}}, {E::kLanding}},
      {"a move ended by a death", {{E::kJump}, {E::kDeath}}, {E::kDeath}},
      {"a move ended by the exit", {{E::kSpinJump}, {E::kWon}}, {E::kWon}},
      {"a body's landing ends no move", {{E::kJump}, body_landing}, {E::kJump, E::kLanding}},
      {"a layer on and off again is silent", {on(1), off(1)}, {}},
      {"two layers, one turned over", {on(1), off(1), off(2)}, {E::kLayerOff}},
      {"a layer on, another off", {on(1), off(2)}, {E::kLayerOff, E::kLayerOn}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(HeardEvents(c.events).List(), c.heard) << c.name;
}

TEST(PassEvents, ABodyLyingOnASwitchSwitchesOnlyOnce) {
  // The figure dies on the spike and its body comes to rest on the switch beside it, which it
  // presses every tick the layer comes back, in that very tick.
  World world = MakeWorld({"#......#", "#.S....#", "#......#", "#....vw#", "########"}, 1);
  // Counts over the whole run, with each tick treated as a pass of its own.
  std::map<PassEvent, int> heard;
  // Long enough for the layer to come back by itself after the first press: the switch case above
  // sees it go off and on within 100 ticks.
  for (int t = 0; t < 200; ++t) {
    const std::int32_t tick = world.tick;
    test::Tick(world, 1, t == 0 ? Keys{.right = 1} : Keys{});
    for (const PassEvent e : HeardEvents(world, tick).List()) ++heard[e];
  }
  // The checks below mean something only if the figure did die, so the test stops here if it did
  // not.
  ASSERT_EQ(heard[E::kDeath], 1);
  EXPECT_EQ(world.players[0]->action, kDead);
  EXPECT_EQ(world.layers[1]->on, 0);  // held off: the body is on it
  // Only the first press is heard. Later the return of the layer and the body's new press fall in
  // the same tick and cancel out, which is also why kLayerOn stays at 0. If they were noted in
  // different ticks, both sounds would repeat for as long as the body lay there.
  EXPECT_EQ(heard[E::kLayerOff], 1);
  EXPECT_EQ(heard[E::kLayerOn], 0);
}

}  // namespace
}  // namespace wander
