// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_clock.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace wander {
namespace {

// SDL_Delay sleeps in whole milliseconds and may oversleep a little, so it takes the long part
// of the wait and leaves the last millisecond or two to a finer sleep. Every wake-up costs, so
// there are only these two, and no event is taken in while waiting: the pass that follows
// takes them all at once.
constexpr std::uint64_t kCoarseStepMs = 20;
constexpr std::uint64_t kFineMarginMs = 2;
constexpr std::uint64_t kNsPerSecond = 1'000'000'000;

}  // namespace

SdlClock::SdlClock() : frequency_(std::max<std::uint64_t>(SDL_GetPerformanceFrequency(), 1)) {}

std::uint64_t SdlClock::NowNs() const {
  const std::uint64_t counter = SDL_GetPerformanceCounter();
  // In two parts, so that a counter of many days does not overflow.
  return counter / frequency_ * kNsPerSecond + counter % frequency_ * kNsPerSecond / frequency_;
}

void SdlClock::WaitUntilNs(std::uint64_t when) const {
  for (;;) {
    const std::uint64_t now = NowNs();
    if (now >= when) return;
    const std::uint64_t left_ns = when - now;
    const std::uint64_t left_ms = left_ns / 1'000'000;
    if (left_ms > kFineMarginMs) {
      SDL_Delay(static_cast<Uint32>(std::min(left_ms - kFineMarginMs, kCoarseStepMs)));
    } else {
      std::this_thread::sleep_for(std::chrono::nanoseconds(left_ns));
    }
  }
}

}  // namespace wander
