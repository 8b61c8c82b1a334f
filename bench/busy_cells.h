// SPDX-License-Identifier: MIT
#pragma once
// Cell pictures for benchmarks: mostly opaque and clear pixels with a few half-clear ones, as
// real art has, so blending costs what it costs in the game.
#include <cstdint>
#include <vector>

#include "platform/cell_image.h"

namespace wander {

inline CellImages BusyCells() {
  Picture picture{128, 128, std::vector<std::uint8_t>(128 * 128 * 4)};
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) {
    const std::size_t pixel = i / 4;
    const std::uint8_t alpha = pixel % 8 == 0 ? 128 : (pixel % 3 == 0 ? 0 : 255);
    picture.rgba[i] = i % 4 == 3 ? alpha : static_cast<std::uint8_t>(i * 7);
  }
  return {CellImage::Cut(picture, 8, 8, 0, 256), CellImage::Cut(picture, 16, 16, 0, 22)};
}

}  // namespace wander
