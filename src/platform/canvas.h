#pragma once
// The 200x150 logical picture that everything is drawn into. The window shows it scaled 4x;
// wander-sim writes it as a PNG. Positions are floats, drawn at the nearest pixel.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/cell_image.h"

namespace wander {

class Canvas {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 150;

  void ClearScreen();                 // black, opaque
  void SetDrawOrigin(float x, float y);
  void SetDrawColor(int r, int g, int b);
  void SetBlendMode(int mode);        // 3: source-alpha blending
  void FillRect(float x, float y, float w, float h);
  void DrawCell(const CellImage& image, float x, float y, int cell);
  void DrawString(std::string_view text, float x, float y);

  // RGBA, 4 bytes a pixel, rows top to bottom.
  const std::uint8_t* pixels() const { return pixels_.data(); }
  std::uint8_t* pixels() { return pixels_.data(); }

 private:
  std::array<std::uint8_t, kWidth * kHeight * 4> pixels_{};
  float origin_x_ = 0.0f;
  float origin_y_ = 0.0f;
  std::uint8_t r_ = 255, g_ = 255, b_ = 255;
  int blend_mode_ = 3;
};

}  // namespace wander
