// SPDX-License-Identifier: MIT
#pragma once
// A picture and the cells cut from it.
#include <cstdint>
#include <string>
#include <vector>

namespace wander {

// Straight (not premultiplied) RGBA, 4 bytes a pixel, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

class CellImage {
 public:
  CellImage() = default;
  // Cuts `picture` into w x h cells numbered row by row, floor(width / w) a row; cells
  // first .. first + count - 1 become 0 .. count - 1. Cells past the picture yield nothing.
  static CellImage Cut(const Picture& picture, int w, int h, int first, int count);

  int cell_width() const { return w_; }
  int cell_height() const { return h_; }
  int count() const { return count_; }
  // RGBA pixels of a cell, w * h * 4 bytes, or null when the image has no such cell.
  const std::uint8_t* Cell(int cell) const;

 private:
  int w_ = 0;
  int h_ = 0;
  int count_ = 0;
  std::vector<std::uint8_t> pixels_;
};

// The two cell images of the game, both cut from gfx.png.
struct CellImages {
  CellImage tiles;    // 8x8, 256 cells
  CellImage figures;  // 16x16, 22 cells
};

// The largest gfx.png whose every pixel the game's cells can use: the 256 tile cells of 8x8
// stand in one row 2048 pixels wide, and the narrowest picture that holds both images (16
// pixels, 2 tile cells and 1 figure cell a row) is 1024 high. A larger one is refused before
// its pixels are decoded.
inline constexpr int kGfxMaxWidth = 256 * 8;
inline constexpr int kGfxMaxHeight = 256 / 2 * 8;

// Cuts the game's two cell images from gfx.png's picture; throws wander::Error naming `file`
// if the picture is too small to hold them.
CellImages CutGameCells(const Picture& picture, const std::string& file);

}  // namespace wander
