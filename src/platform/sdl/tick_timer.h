#pragma once
// The game's periodic tick: 50 a second, on absolute deadlines so that the pace does not drift.
#include <cstdint>

namespace wander {

class SdlKeys;

class TickTimer {
 public:
  // Needs a started SdlVideo. The first tick comes one period after construction.
  explicit TickTimer(double ticks_per_second);

  // Returns once the timer has ticked since the previous call, at once if it already has.
  // Ticks missed while the game was busy are not made up. Sleeps, taking in window events,
  // while it waits.
  void WaitTick(SdlKeys& keys);

 private:
  std::uint64_t period_;    // performance-counter units
  std::uint64_t deadline_;  // the next tick
  std::uint64_t frequency_;
};

}  // namespace wander
