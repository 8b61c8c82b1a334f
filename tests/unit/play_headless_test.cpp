// SPDX-License-Identifier: MIT
// Whole games through the headless run: level after level from program start, game over and the
// new game that follows, the same run twice.
#include <gtest/gtest.h>

#include "game/headless_run.h"
#include "play_game_dir.h"

namespace wander {
namespace {

using test::FixtureStore;

// A script that presses Right in every pass up to `last`.
InputScript RightEveryPass(int last, const std::string& extra = "") {
  std::string text;
  for (int pass = 0; pass <= last; ++pass) text += std::to_string(pass) + " R\n";
  return InputScript::Parse(text + extra, "script");
}

// The game states after each pass, without repeats.
std::vector<std::int32_t> StatesOf(HeadlessRun& run, std::int64_t passes) {
  std::vector<std::int32_t> states;
  run.RunUntil(passes, {}, [&](std::int64_t, const KeyCounts&, const World& w, const Canvas&) {
    if (states.empty() || states.back() != w.gamestate) states.push_back(w.gamestate);
  });
  return states;
}

TEST(HeadlessRun, PlaysLevelAfterLevelToTheWonScreen) {
  HeadlessRun run(FixtureStore({{"01-coins.dat", "coins.txt"}, {"02-coins.dat", "coins.txt"}}),
                  RightEveryPass(400));
  EXPECT_EQ(StatesOf(run, 400),
            (std::vector<std::int32_t>{kPlaying, kLevelDone, kLoadNext, kPlaying, kWon}));
  const World& w = run.world();
  EXPECT_EQ(w.level, 2);
  EXPECT_EQ(w.levelcount, 2);
  EXPECT_EQ(w.coins, 4);  // coins carry over from level to level
  EXPECT_EQ(w.lives, 10);
  EXPECT_EQ(w.players.size(), 1u);  // the first level's figure went with its level
  EXPECT_EQ(w.tick, 400);
}

TEST(HeadlessRun, GameOverThenUpStartsANewGameOnTheFirstLevel) {
  const auto game = FixtureStore({{"01-spikes.dat", "spikes.txt"}, {"02-coins.dat", "coins.txt"}});
  std::int64_t over = -1;
  {
    HeadlessRun run(game, RightEveryPass(3000));
    while (run.world().gamestate != kGameOver && run.passes_done() < 3000) run.Step();
    ASSERT_EQ(run.world().gamestate, kGameOver);
    EXPECT_EQ(run.world().lives, 0);
    EXPECT_EQ(run.world().players.size(), 10u);  // every body stays where it fell
    over = run.passes_done() - 1;
  }
  // The same presses give the same run; then Up in the game-over state.
  HeadlessRun run(game, RightEveryPass(static_cast<int>(over), std::to_string(over + 5) + " U\n"));
  run.RunUntil(over + 6);
  EXPECT_EQ(run.world().gamestate, kNewGame);
  run.Step();
  EXPECT_EQ(run.world().gamestate, kWaiting);
  EXPECT_EQ(run.world().level, 1);
  EXPECT_EQ(run.world().lives, 10);
  EXPECT_EQ(run.world().coins, 0);
  EXPECT_TRUE(run.world().players.empty());
  EXPECT_TRUE(run.world().sprites.empty());
}

TEST(HeadlessRun, AnEmptyLevelListStopsTheFirstPass) {
  HeadlessRun run(FixtureStore({}), InputScript{});
  EXPECT_THROW(run.Step(), Error);
  EXPECT_EQ(run.passes_done(), 0);
}

}  // namespace
}  // namespace wander
