#include "platform/sdl/tick_timer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/sdl/sdl_keys.h"
#include "platform/tick_schedule.h"

namespace wander {
namespace {

// SDL_Delay sleeps in whole milliseconds and may oversleep a little, so it takes the long part
// of the wait and leaves the last millisecond or two to a finer sleep; events are taken in
// before, between and after. Every wake-up costs, so there are only these two.
constexpr std::uint64_t kCoarseStepMs = 20;
constexpr std::uint64_t kFineMarginMs = 2;

}  // namespace

TickTimer::TickTimer(double ticks_per_second) : frequency_(SDL_GetPerformanceFrequency()) {
  period_ =
      static_cast<std::uint64_t>(std::llround(static_cast<double>(frequency_) / ticks_per_second));
  period_ = std::max<std::uint64_t>(period_, 1);
  deadline_ = SDL_GetPerformanceCounter() + period_;
}

void TickTimer::WaitTick(SdlKeys& keys) {
  for (;;) {
    keys.Pump();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (now >= deadline_) break;
    const std::uint64_t left = deadline_ - now;
    const std::uint64_t left_ms = left * 1000 / frequency_;
    if (left_ms > kFineMarginMs) {
      SDL_Delay(static_cast<Uint32>(std::min(left_ms - kFineMarginMs, kCoarseStepMs)));
    } else {
      std::this_thread::sleep_for(std::chrono::nanoseconds(left * 1'000'000'000 / frequency_));
    }
  }
  deadline_ = NextTick(deadline_, SDL_GetPerformanceCounter(), period_);
}

}  // namespace wander
