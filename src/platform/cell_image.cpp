// SPDX-License-Identifier: MIT
#include "platform/cell_image.h"

#include <cstring>

#include "error.h"

namespace wander {

// Cuts a decoded picture into equal cells and stores them one after another, each cell's rows back
// to back, so that Cell finds a cell by multiplication alone. Cut shortens its count instead of
// failing when the picture runs out; CutGameCells relies on that count to refuse a picture that is
// too small.
CellImage CellImage::Cut(const Picture& picture, int w, int h, int first, int count) {
  CellImage image;
  image.w_ = w;
  image.h_ = h;
  if (w < 1 || h < 1 || first < 0 || count < 1) return image;
  const int per_row = picture.width / w;
  const int rows = picture.height / h;
  const int available = per_row * rows - first;
  // A picture narrower or lower than a cell makes this 0, so the loop below never divides by a
  // per_row of 0.
  image.count_ = available < count ? (available > 0 ? available : 0) : count;
  const std::size_t cell_bytes = static_cast<std::size_t>(w) * h * 4u;
  image.pixels_.resize(cell_bytes * static_cast<std::size_t>(image.count_));
  for (int c = 0; c < image.count_; ++c) {
    const int source = first + c;
    // With 16 cells of 8x8 a row, source cell 35 starts at left 3 * 8 = 24 and top 2 * 8 = 16.
    const int left = (source % per_row) * w;
    const int top = (source / per_row) * h;
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* src =
          picture.rgba.data() + (static_cast<std::size_t>(top + y) * picture.width + left) * 4u;
      std::memcpy(image.pixels_.data() + cell_bytes * c + static_cast<std::size_t>(y) * w * 4u, src,
                  static_cast<std::size_t>(w) * 4u);
    }
  }
  return image;
}

const std::uint8_t* CellImage::Cell(int cell) const {
  if (cell < 0 || cell >= count_) return nullptr;
  return pixels_.data() + static_cast<std::size_t>(w_) * h_ * 4u * static_cast<std::size_t>(cell);
}

CellImages CutGameCells(const Picture& picture, const std::string& file) {
  CellImages images{CellImage::Cut(picture, 8, 8, 0, 256), CellImage::Cut(picture, 16, 16, 0, 22)};
  if (images.tiles.count() < 256 || images.figures.count() < 22) {
    throw Error(
        file, "picture of " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                  " is too small: it must hold 256 cells of 8x8 and 22 of 16x16 (128x128 does)");
  }
  return images;
}

}  // namespace wander
