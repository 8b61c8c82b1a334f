// SPDX-License-Identifier: MIT
#include "platform/tick_schedule.h"

#include <gtest/gtest.h>

namespace wander {
namespace {

// Pins NextTick to a fixed grid: from a due time, the current time and a period it gives the first
// later tick on the same phase, so a wake at 171 for the tick due at 100 goes to 180, not 191.
TEST(TickSchedule, KeepsThePhaseAndSkipsMissedTicks) {
  struct Case {
    const char* what;
    std::uint64_t due, now, next;
  };
  // Period 20, ticks at 100, 120, 140, ...
  for (const Case c :
       {Case{"on time", 100, 100, 120}, Case{"a little late", 100, 107, 120},
        Case{"just short of a period late", 100, 119, 120},
        Case{"a whole period late", 100, 120, 140}, Case{"several periods late", 100, 171, 180}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NextTick(c.due, c.now, 20), c.next);
  }
}

TEST(TickSchedule, AFiftyHertzClockGivesFiftyTicksASecondWhateverTheLateness) {
  // A nanosecond clock; each pass wakes somewhere up to 3 ms late.
  const std::uint64_t period = 20'000'000;
  std::uint64_t due = period;
  int ticks = 0;
  // The lateness is added to the new due time, so it never builds up; due runs from 20 ms to 1 s
  // inclusive, which makes 50 passes.
  for (std::uint64_t now = due; due <= 1'000'000'000; now = due + (ticks * 7919u) % 3'000'000) {
    due = NextTick(due, now, period);
    ++ticks;
  }
  EXPECT_EQ(ticks, 50);
}

}  // namespace
}  // namespace wander
