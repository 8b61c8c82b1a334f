// SPDX-License-Identifier: MIT
#include "render/pause_picture.h"

#include <cctype>
#include <cstddef>
#include <cstdint>

#include "platform/font.h"

namespace wander::render {
namespace {

// Darkens the finished frame in place and writes the pause text over it; DrawPaused calls Dim
// before any DrawString, because the reverse order would darken the white letters too.
void Centred(Canvas& canvas, const std::string& text, float y) {
  canvas.DrawString(text, static_cast<float>((Canvas::kWidth - font::TextWidth(text)) / 2), y);
}

}  // namespace

void Dim(Canvas& canvas) {
  std::uint8_t* px = canvas.pixels();
  for (std::size_t i = 0; i < static_cast<std::size_t>(Canvas::kWidth) * Canvas::kHeight; ++i) {
    for (int c = 0; c < 3; ++c) {
      // The product is worked in int, so 255 * 2 = 510 does not wrap and gives 102. The fourth
      // byte of each pixel is left as it was.
      px[i * 4 + c] = static_cast<std::uint8_t>(px[i * 4 + c] * 2 / 5);
    }
  }
}

void DrawPaused(Canvas& canvas, std::string_view go_on, std::string_view quit) {
  Dim(canvas);
  canvas.SetDrawOrigin(0.0f, 0.0f);
  canvas.SetDrawColor(255, 255, 255);
  Centred(canvas, "PAUSED", 52.0f);
  Centred(canvas, "press " + std::string(go_on) + " to go on", 76.0f);
  Centred(canvas, std::string(quit) + " quits", 92.0f);
}

std::string PromptKeyName(std::string_view key) {
  if (key == "Escape") return "ESC";
  std::string out(key);
  // toupper is undefined for negative values other than EOF, hence the cast through unsigned char.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace wander::render
