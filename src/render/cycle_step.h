// SPDX-License-Identifier: MIT
#pragma once
// The step of an animation that runs in a cycle, from a clock in ticks.
#include <cstdint>

namespace wander::render {

// (clock / ticks_per_step) mod count, never negative: a clock that has wrapped past 2^31 ticks
// still walks forwards through the cycle instead of indexing before it.
constexpr std::int32_t CycleStep(std::int32_t clock, std::int32_t ticks_per_step,
                                 std::int32_t count) {
  const std::int32_t step = (clock / ticks_per_step) % count;
  return step < 0 ? step + count : step;
}

}  // namespace wander::render
