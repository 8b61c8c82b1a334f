#include "render/figure_cell.h"

#include <array>

namespace wander::render {
namespace {

// Base cells by |action| (walking, airborne, spin jump, drop, slide, dying, dead); a finished
// figure (-1) shows the airborne cell.
constexpr std::array<std::int32_t, 7> kFacingRight = {0, 3, 4, 7, 16, 18, 19};
constexpr std::array<std::int32_t, 7> kFacingLeft = {8, 11, 12, 15, 17, 20, 21};
// The walking cycle steps every 7 ticks through the stride, the upright pose and the other stride.
constexpr std::array<std::int32_t, 4> kWalkOffsets = {0, 1, 0, 2};
constexpr std::int32_t kWalkTicks = 7;
constexpr std::int32_t kSpinTicks = 5;
constexpr std::int32_t kSpinCells = 3;

// Step n of a cycle of `count`, never negative: a clock that has wrapped past 2^31 ticks
// still walks forwards through the cycle instead of indexing before it.
std::int32_t CycleStep(std::int32_t clock, std::int32_t ticks_per_step, std::int32_t count) {
  const std::int32_t step = (clock / ticks_per_step) % count;
  return step < 0 ? step + count : step;
}

}  // namespace

std::int32_t FigureCell(const TPlayer& figure, std::int32_t tick) {
  if (figure.action < kFinished || figure.action > kDead) return -1;
  const std::size_t kind = static_cast<std::size_t>(figure.action < 0 ? -figure.action : figure.action);
  const std::int32_t base = figure.dir == 1 ? kFacingRight[kind] : kFacingLeft[kind];
  switch (figure.action) {
    case kWalking:
      return base + kWalkOffsets[static_cast<std::size_t>(
                        CycleStep(figure.time, kWalkTicks, static_cast<std::int32_t>(kWalkOffsets.size())))];
    case kSpinJump:
      return base + CycleStep(tick, kSpinTicks, kSpinCells);
    default:
      return base;
  }
}

}  // namespace wander::render
