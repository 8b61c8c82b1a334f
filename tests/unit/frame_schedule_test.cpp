// SPDX-License-Identifier: MIT
#include "platform/frame_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wander {
namespace {

// Feeds made-up frame times in milliseconds to a schedule with a 20 ms pass and adds up what
// PassesDue returns. The count must follow the clock, not the number of frames. A schedule
// remembers earlier calls, so each test builds its own and passes times that never go back.
TEST(FrameSchedule, FiftyPassesASecondWhateverTheDisplayRate) {
  for (const double hertz : {30.0, 50.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
    SCOPED_TRACE(hertz);
    FrameSchedule schedule(20.0, 4);
    int passes = 0;
    int most_at_once = 0;
    for (int frame = 0; frame < static_cast<int>(10.0 * hertz); ++frame) {
      const int due = schedule.PassesDue(1000.25 + frame * 1000.0 / hertz);
      passes += due;
      most_at_once = std::max(most_at_once, due);
    }
    EXPECT_NEAR(passes, 500, 1);
    // At 30 hertz a frame lasts 33.3 ms and can span two 20 ms steps; from 50 hertz up it spans at
    // most one.
    EXPECT_LE(most_at_once, hertz < 50.0 ? 2 : 1);
  }
}

TEST(FrameSchedule, FirstFrameRunsAPassAndEarlyFramesRunNone) {
  FrameSchedule schedule(20.0, 4);
  EXPECT_EQ(schedule.PassesDue(500.0), 1);
  EXPECT_EQ(schedule.PassesDue(500.0), 0);
  EXPECT_EQ(schedule.PassesDue(519.9), 0);
  EXPECT_EQ(schedule.PassesDue(520.0), 1);
  EXPECT_EQ(schedule.PassesDue(561.0), 2);  // a frame late: the pass at 540 and the one at 560
}

TEST(FrameSchedule, ALongGapCatchesUpAFewPassesThenKeepsThePace) {
  FrameSchedule schedule(20.0, 4);
  double now = 0.0;
  for (; now < 1000.0; now += 1000.0 / 60.0) schedule.PassesDue(now);
  now += 5000.0;  // the tab was hidden for five seconds
  // Five seconds are worth 250 passes; four run and the rest are dropped, so the frames below
  // carry no backlog.
  EXPECT_EQ(schedule.PassesDue(now), 4);
  int passes = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    const int due = schedule.PassesDue(now + frame * 1000.0 / 60.0);
    EXPECT_LE(due, 1) << "frame " << frame;
    passes += due;
  }
  EXPECT_NEAR(passes, 50, 1);
}

}  // namespace
}  // namespace wander
