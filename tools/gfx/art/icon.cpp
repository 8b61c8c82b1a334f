// SPDX-License-Identifier: MIT
#include "icon.h"

#include <stdexcept>
#include <string>

#include "error.h"

namespace wander::art {

Picture DrawIcon(const Picture& gfx, const std::string& gfx_name, int size) {
  constexpr int kSide = 16;
  if (size < kSide || size > 512 || size % kSide != 0) {
    throw std::invalid_argument("an icon size is a multiple of 16 up to 512, not " +
                                std::to_string(size));
  }
  const CellImage figures = CellImage::Cut(gfx, kSide, kSide, 0, kIconFigureCell + 1);
  const std::uint8_t* cell = figures.Cell(kIconFigureCell);
  if (cell == nullptr) throw Error(gfx_name, "too small to hold the figure the icon shows");
  const int factor = size / kSide;
  Picture icon{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::uint8_t* from = cell + ((y / factor) * kSide + x / factor) * 4;
      std::uint8_t* to = icon.rgba.data() + (static_cast<std::size_t>(y) * size + x) * 4;
      for (int c = 0; c < 4; ++c) to[c] = from[c];
    }
  }
  return icon;
}

}  // namespace wander::art
