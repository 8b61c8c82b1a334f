// SPDX-License-Identifier: MIT
#pragma once
// Where the canvas goes in a window of any size: scaled by the largest whole factor that fits
// (at least 1), centred, the rest black. A window smaller than the canvas shows it at 1x from
// its top-left corner, clipped.
#include "platform/canvas.h"

namespace wander {

struct CanvasPlacement {
  int factor = 1;
  int x = 0;  // the window pixel of the canvas's top-left corner
  int y = 0;
  bool operator==(const CanvasPlacement&) const = default;
};

constexpr CanvasPlacement PlaceCanvas(int window_width, int window_height) {
  const int by_width = window_width / Canvas::kWidth;
  const int by_height = window_height / Canvas::kHeight;
  int factor = by_width < by_height ? by_width : by_height;
  if (factor < 1) factor = 1;
  const int x = (window_width - Canvas::kWidth * factor) / 2;
  const int y = (window_height - Canvas::kHeight * factor) / 2;
  return {factor, x > 0 ? x : 0, y > 0 ? y : 0};
}

}  // namespace wander
