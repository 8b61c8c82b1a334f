// SPDX-License-Identifier: MIT
#pragma once
// The cell of the figure picture that shows a figure's facing, action and animation step.
#include <cstdint>

#include "player/player.h"

namespace wander::render {

// A cell 0..21, or -1 for an action the game does not know (nothing is drawn for it).
std::int32_t FigureCell(const TPlayer& figure, std::int32_t tick);

}  // namespace wander::render
