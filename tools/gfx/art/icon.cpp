// SPDX-License-Identifier: MIT
#include "icon.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "error.h"

namespace wander::art {

namespace {

// Turns one figure cell of the game's picture into an icon, either as enlarged pixels or as SVG
// text. Both ways start from FigureCell, which cuts the cell out and copies its RGBA bytes, so
// they show the same figure. Neither changes the picture passed in.
constexpr int kSide = 16;

// The icon's figure cell, RGBA rows of kSide pixels.
std::vector<std::uint8_t> FigureCell(const Picture& gfx, const std::string& gfx_name) {
  // Cells count from 0, so one more than the wanted number must be cut.
  const CellImage figures = CellImage::Cut(gfx, kSide, kSide, 0, kIconFigureCell + 1);
  const std::uint8_t* cell = figures.Cell(kIconFigureCell);
  if (cell == nullptr) throw Error(gfx_name, "too small to hold the figure the icon shows");
  // Returns a copy, since `figures` ends with this function.
  return {cell, cell + kSide * kSide * 4};
}

}  // namespace

Picture DrawIcon(const Picture& gfx, const std::string& gfx_name, int size) {
  // The size is checked before the picture is touched. A whole multiple makes the factor below
  // exact.
  if (size < kSide || size > 512 || size % kSide != 0) {
    throw std::invalid_argument("an icon size is a multiple of 16 up to 512, not " +
                                std::to_string(size));
  }
  const std::vector<std::uint8_t> pixels = FigureCell(gfx, gfx_name);
  const std::uint8_t* cell = pixels.data();
  const int factor = size / kSide;
  Picture icon{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Whole division repeats each source pixel factor times both ways: at size 48 the factor is
      // 3, and columns 45 to 47 all read source column 15.
      const std::uint8_t* from = cell + ((y / factor) * kSide + x / factor) * 4;
      std::uint8_t* to = icon.rgba.data() + (static_cast<std::size_t>(y) * size + x) * 4;
      for (int c = 0; c < 4; ++c) to[c] = from[c];
    }
  }
  return icon;
}

std::string DrawIconSvg(const Picture& gfx, const std::string& gfx_name) {
  const std::vector<std::uint8_t> cell = FigureCell(gfx, gfx_name);
  const auto pixel = [&](int x, int y) {
    return &cell[static_cast<std::size_t>(y * kSide + x) * 4];
  };
  const auto same = [](const std::uint8_t* a, const std::uint8_t* b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
  };
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
      "viewBox=\"0 0 16 16\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide;) {
      const std::uint8_t* p = pixel(x, y);
      // A run holds at least one pixel and stops at the row's end. Equal pixels at 3, 4 and 5 give
      // x="3" width="3".
      int end = x + 1;
      while (end < kSide && same(pixel(end, y), p)) ++end;
      if (p[3] != 0) {
        char rect[160];
        std::snprintf(rect, sizeof rect,
                      "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02x%02x%02x\"", x,
                      y, end - x, p[0], p[1], p[2]);
        svg += rect;
        // The tag is still open here, so the opacity can be added. Alpha 128 is written as 0.502.
        if (p[3] != 255) {
          std::snprintf(rect, sizeof rect, " fill-opacity=\"%.3f\"", p[3] / 255.0);
          svg += rect;
        }
        svg += "/>\n";
      }
      // Clear runs are stepped over too, though nothing is written for them.
      x = end;
    }
  }
  return svg + "</svg>\n";
}

}  // namespace wander::art
