// SPDX-License-Identifier: MIT
#include "figure_text.h"

#include <cmath>
#include <cstdio>

namespace wander::level_tool {

// The result is a string literal and is never null, even for a value outside the list, so
// DescribeFigure can pass it straight to %s.
const char* ActionName(std::int32_t action) {
  switch (action) {
    case kFinished: return "finished";
    case kWalking: return "walking";
    case kAirborne: return "airborne";
    case kSpinJump: return "spin jump";
    case kDrop: return "drop";
    case kSlide: return "slide";
    case kDying: return "dying";
    case kDead: return "dead";
    default: return "unknown action";
  }
}

std::pair<std::int32_t, std::int32_t> FeetCell(const TPlayer& figure) {
  // floor keeps positions left of or above the map negative: x -3 gives column -1, where a plain
  // cast would give 0. With y 160 the row is floor(159 / 8) = 19, while 160 / 8 would already be
  // row 20, the floor itself.
  return {static_cast<std::int32_t>(std::floor(figure.x / 8.0f)),
          static_cast<std::int32_t>(std::floor((figure.y - 1.0f) / 8.0f))};
}

std::string DescribeFigure(const TPlayer& figure) {
  const auto [column, row] = FeetCell(figure);
  char text[160];
  std::snprintf(text, sizeof text, "x %.1f, y %.1f (cell %d, %d), %s",
                static_cast<double>(figure.x), static_cast<double>(figure.y), column, row,
                ActionName(figure.action));
  return text;
}

}  // namespace wander::level_tool
