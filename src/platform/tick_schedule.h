// SPDX-License-Identifier: MIT
#pragma once
// The arithmetic of a periodic tick that does not make up missed ticks, free of any clock.
#include <cstdint>

namespace wander {

// The tick after one that fell due at `due`, now that the clock reads `now` (>= due): the next
// tick of the same phase that still lies ahead. A pass that ran a little late keeps the pace;
// one that overran whole periods skips the ticks it missed instead of running them back to back.
constexpr std::uint64_t NextTick(std::uint64_t due, std::uint64_t now, std::uint64_t period) {
  const std::uint64_t next = due + period;
  if (next > now) return next;
  return next + ((now - next) / period + 1) * period;
}

}  // namespace wander
