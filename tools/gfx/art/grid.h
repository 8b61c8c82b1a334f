// SPDX-License-Identifier: MIT
#pragma once
// A cell as its source draws it: one palette character per pixel, rows top to bottom.
#include <string>
#include <vector>

namespace wander::art {

// The character that leaves a pixel fully transparent.
constexpr char kClear = '.';

struct Grid {
  int width = 0;
  int height = 0;
  std::string pixels;  // width * height characters, row by row

  static Grid Blank(int width, int height) {
    return Grid{width, height, std::string(static_cast<std::size_t>(width * height), kClear)};
  }
  char At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  char& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const Grid&) const = default;
};

// The same picture seen in a mirror (left and right swapped).
Grid Mirror(const Grid& grid);
// Upside down.
Grid Flip(const Grid& grid);
// A quarter turn clockwise: what pointed up points right.
Grid TurnClockwise(const Grid& grid);
// A quarter turn counter-clockwise: what pointed up points left.
Grid TurnCounterClockwise(const Grid& grid);

}  // namespace wander::art
