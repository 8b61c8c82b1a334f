// SPDX-License-Identifier: MIT
#include "render/figure_cell.h"

#include <array>

#include "render/cycle_step.h"

namespace wander::render {
namespace {

// Base cells by |action| (walking, airborne, spin jump, drop, slide, dying, dead); a finished
// figure (-1) shows the airborne cell.
constexpr std::array<std::int32_t, 7> kFacingRight = {0, 3, 4, 7, 16, 18, 19};
constexpr std::array<std::int32_t, 7> kFacingLeft = {8, 11, 12, 15, 17, 20, 21};
// Walking shows base, base + 1, base, base + 2, one entry every 7 ticks.
constexpr std::array<std::int32_t, 4> kWalkOffsets = {0, 1, 0, 2};
constexpr std::int32_t kWalkTicks = 7;
constexpr std::int32_t kSpinTicks = 5;
constexpr std::int32_t kSpinCells = 3;

}  // namespace

std::int32_t FigureCell(const TPlayer& figure, std::int32_t tick) {
  if (figure.action < kFinished || figure.action > kDead) return -1;
  const auto kind = static_cast<std::size_t>(figure.action < 0 ? -figure.action : figure.action);
  const std::int32_t base = figure.dir == 1 ? kFacingRight[kind] : kFacingLeft[kind];
  if (figure.action == kWalking) {
    const std::int32_t entry = CycleStep(figure.time, kWalkTicks, kWalkOffsets.size());
    return base + kWalkOffsets[static_cast<std::size_t>(entry)];
  }
  if (figure.action == kSpinJump) return base + CycleStep(tick, kSpinTicks, kSpinCells);
  return base;
}

}  // namespace wander::render
