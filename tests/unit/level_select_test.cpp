// SPDX-License-Identifier: MIT
// The level select through whole passes of the headless run: only on a new game's first level,
// only before the first spawn, only within reach, and each step a new game of its own.
#include <gtest/gtest.h>

#include "game/headless_run.h"
#include "play_game_dir.h"

namespace wander {
namespace {

using test::FixtureStore;

std::shared_ptr<MemoryStore> FourLevels() {
  return FixtureStore({{"01.dat", "coins.txt"},
                       {"02.dat", "spikes.txt"},
                       {"03.dat", "coins.txt"},
                       {"04.dat", "spikes.txt"}});
}

// The loaded level after 60 passes of the script; a figure has not reached an exit by then.
std::int32_t LevelAfter(const std::string& script) {
  HeadlessRun run(FourLevels(), InputScript::Parse(script, "script"));
  run.RunUntil(60);
  EXPECT_EQ(run.world().lives, 10) << script;
  return run.world().level;
}

TEST(LevelSelect, StepsWithinReachOnlyBeforeTheFirstSpawn) {
  struct Case {
    const char* script;
    std::int32_t level;
  };
  const Case cases[] = {
      {"reach 3\n2 >\n", 2},           // one step on
      {"reach 3\n2 >\n4 >\n", 3},      // two steps, pass by pass
      {"reach 3\n2 >>>>\n", 3},        // never past the reach
      {"reach 9\n2 >>>>>>\n", 4},      // nor past the last level
      {"2 >\n", 1},                    // no reach: nothing reached, nothing to choose
      {"reach 3\n2 >>\n3 <\n", 2},     // and back
      {"reach 3\n2 <\n", 1},           // never below the first
      {"reach 3\n2 R\n40 >\n", 1},     // a figure is out: the choice is over
      {"reach 3\n0 >\n", 2},           // in the very pass that starts the game
      {"start 4\nreach 2\n2 >\n", 4},  // a start beyond the reach goes no further...
      {"start 4\nreach 2\n2 <\n", 3},  // ...but may come down
  };
  for (const Case& c : cases) EXPECT_EQ(LevelAfter(c.script), c.level) << c.script;
}

TEST(LevelSelect, OfferedAgainAfterGameOver) {
  const auto game = FourLevels();
  // Level 2 is spikes: walking right on it loses every life.
  std::string text = "start 2\nreach 3\n";
  for (int pass = 0; pass <= 3000; ++pass) text += std::to_string(pass) + " R\n";
  HeadlessRun probe(game, InputScript::Parse(text, "script"));
  while (probe.world().gamestate != kGameOver && probe.passes_done() < 3000) probe.Step();
  ASSERT_EQ(probe.world().gamestate, kGameOver);
  const std::int64_t over = probe.passes_done();

  std::string script = "start 2\nreach 3\n";
  for (std::int64_t pass = 0; pass < over; ++pass) script += std::to_string(pass) + " R\n";
  // Up restarts at level 1; a step in the pass that loads it and one in the next.
  script += std::to_string(over + 2) + " U\n" + std::to_string(over + 3) + " >\n" +
            std::to_string(over + 4) + " >\n";
  HeadlessRun run(game, InputScript::Parse(script, "script"));
  run.RunUntil(over + 5);
  EXPECT_EQ(run.world().gamestate, kWaiting);
  EXPECT_EQ(run.world().level, 3);
  EXPECT_EQ(run.world().lives, 10);
}

}  // namespace
}  // namespace wander
