// SPDX-License-Identifier: MIT
#pragma once
// A figure as the level tools name it: its action's name and the cell it stands in.
#include <cstdint>
#include <string>
#include <utility>

#include "player/player.h"

namespace wander::level_tool {

// "walking", "spin jump", ... as docs/levels.md and `wander-sim --help` name the actions.
const char* ActionName(std::int32_t action);

// The cell (column, row) of the figure's feet: the cell of the pixel just above its foot line,
// so that a figure standing on a floor is in the cell above that floor.
std::pair<std::int32_t, std::int32_t> FeetCell(const TPlayer& figure);

// "x 99.0, y 159.6 (cell 12, 19), walking"
std::string DescribeFigure(const TPlayer& figure);

}  // namespace wander::level_tool
