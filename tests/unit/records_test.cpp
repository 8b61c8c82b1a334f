// SPDX-License-Identifier: MIT
// Records per level: beaten part by part, their time and text, and a level's run as play finds it.
#include <gtest/gtest.h>

#include "game/records.h"
#include "play_world.h"

namespace wander {
namespace {

TEST(Records, OnlyABetterRunChangesARecord) {
  struct Case {
    LevelRecord before, run, after;
    bool beaten;
  };
  const Case cases[] = {
      {{0, 0}, {3, 900}, {3, 900}, true},      // the first finish is the record
      {{3, 900}, {5, 950}, {5, 900}, true},    // more coins, slower: the coins only
      {{3, 900}, {1, 700}, {3, 700}, true},    // faster, fewer coins: the time only
      {{3, 900}, {3, 900}, {3, 900}, false},   // as good is not better
      {{3, 900}, {2, 1000}, {3, 900}, false},  // worse in both
      {{3, 900}, {9, 0}, {3, 900}, false},     // no finish, no record
      {{0, 0}, {0, 50}, {0, 50}, true},        // no coins is a record too
  };
  for (const Case& c : cases) {
    LevelRecord record = c.before;
    EXPECT_EQ(Beat(record, c.run), c.beaten) << c.run.coins << " " << c.run.passes;
    EXPECT_EQ(record, c.after) << c.run.coins << " " << c.run.passes;
  }
}

TEST(Records, TimeAndText) {
  EXPECT_EQ(RecordTime(1), "0:00.02");
  EXPECT_EQ(RecordTime(1234), "0:24.68");
  EXPECT_EQ(RecordTime(3050), "1:01.00");
  EXPECT_EQ(RecordTime(2147483647), "715827:52.94");
  EXPECT_EQ(RecordText({12, 1234}), "12 coins, 1234 passes");
  EXPECT_EQ(ParseRecordText("12 coins, 1234 passes"), (LevelRecord{12, 1234}));
  for (const char* bad : {"", "12 coins", "12 coins, 0 passes", "-1 coins, 5 passes",
                          "x coins, 5 passes", "1 coins, 5 passes extra", "1 coins,  passes"}) {
    EXPECT_FALSE(ParseRecordText(bad).has_value()) << bad;
  }
}

// A short walk over two coins to the exit, a third lying beyond it: the run's coins and passes from
// the load.
TEST(Records, ALevelsRunCountsItsPassesAndTakenCoins) {
  World world = test::MakeWorld({
      "#..............#",
      "#.S............#",
      "#..............#",
      "#...c.c....E.c.#",
      "################",
  });
  LevelRun run;
  world.gamestate = kLoadNext;  // as the loading pass begins; the load leaves it waiting
  run.BeforePass(world);
  world.gamestate = kWaiting;
  test::Tick(world);
  EXPECT_FALSE(run.AfterPass(world).has_value());
  std::int32_t passes = 1;
  std::optional<std::pair<std::int32_t, LevelRecord>> finished;
  while (!finished && passes < 1000) {
    run.BeforePass(world);
    test::Tick(world, 1, {0, 0, 0, passes == 1 ? 1 : 0});  // Right in the second pass
    ++passes;
    finished = run.AfterPass(world);
  }
  ASSERT_TRUE(finished.has_value());
  EXPECT_EQ(finished->first, 1);
  EXPECT_EQ(finished->second.coins, 2);
  EXPECT_EQ(finished->second.passes, passes);
  // The level-done screen's passes are no second finish.
  test::Tick(world);
  EXPECT_FALSE(run.AfterPass(world).has_value());
}

}  // namespace
}  // namespace wander
