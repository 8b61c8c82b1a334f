// SPDX-License-Identifier: MIT
#pragma once
// The 200x150 logical picture that everything is drawn into. The window shows it scaled 4x;
// wander-sim writes it as a PNG.
//
// Positions are floats. A position v is drawn at the logical pixel floor(v + origin + 0.5),
// worked out in double so that halves round the same way everywhere. A rectangle rounds both
// of its edges that way: FillRect(x, y, w, h) covers the pixels from round(x) up to but not
// including round(x + w), and likewise in y, so rectangles that share an edge neither overlap
// nor leave a gap. A negative or NaN size covers nothing. Cells and glyphs round their top-left
// corner and keep their own size. Everything is clipped to the picture; the picture stays
// opaque (alpha 255) throughout. Cells and glyphs blend by source alpha with straight alpha,
// src * a + dst * (1 - a): the one way the game blends.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/cell_image.h"

namespace wander {

class Canvas {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 150;

  Canvas() { ClearScreen(); }

  void ClearScreen();  // black, opaque
  void SetDrawOrigin(float x, float y);
  void SetDrawColor(int r, int g, int b);
  void FillRect(float x, float y, float w, float h);
  // A cell the image does not have draws nothing.
  void DrawCell(const CellImage& image, float x, float y, int cell);
  // The built-in font (platform/font.h): 8x16 cells, advance 8; bytes without a glyph draw
  // nothing and take no room.
  void DrawString(std::string_view text, float x, float y);

  // RGBA, 4 bytes a pixel, rows top to bottom.
  const std::uint8_t* pixels() const { return pixels_.data(); }
  std::uint8_t* pixels() { return pixels_.data(); }

 private:
  // Draws a w x h block of straight RGBA source pixels (`stride` bytes a row) with its
  // top-left at pixel (left, top), multiplied by the draw colour and blended, clipped.
  void Blit(const std::uint8_t* source, int w, int h, int stride, int left, int top);

  std::array<std::uint8_t, kWidth * kHeight * 4> pixels_{};
  float origin_x_ = 0.0f;
  float origin_y_ = 0.0f;
  std::uint8_t r_ = 255, g_ = 255, b_ = 255;
};

}  // namespace wander
