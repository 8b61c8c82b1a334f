// SPDX-License-Identifier: MIT
#include "render/notice_picture.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "level/geometry.h"
#include "platform/font.h"

namespace wander::render {
namespace {

constexpr int kMargin = 4;
constexpr int kLineHeight = 12;  // the glyphs' rows 1..12
constexpr int kMostLines = 7;

// Breaks `text` into lines of at most `width` characters, at spaces where it can, within words
// (a long path) where it must.
std::vector<std::string> Wrap(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    if (text.size() <= width) {
      lines.emplace_back(text);
      break;
    }
    std::size_t cut = text.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) cut = width;
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return lines;
}

}  // namespace

void DrawNotice(Canvas& canvas, std::string_view heading, std::string_view message) {
  const auto per_line = static_cast<std::size_t>((Canvas::kWidth - 2 * kMargin) / font::kAdvance);
  std::vector<std::string> lines = Wrap(message, per_line);
  if (lines.size() > kMostLines) lines.resize(kMostLines);
  const int height = (static_cast<int>(lines.size()) + 1) * kLineHeight + 2 * kMargin;
  const int top = Canvas::kHeight - height;
  // The game plays on beneath, its map dimmed, so that the notice cannot be taken for part of
  // it; the status strip goes on counting as it is.
  std::uint8_t* px = canvas.pixels();
  for (std::size_t i = static_cast<std::size_t>(Canvas::kWidth) * geometry::kStripHeight;
       i < static_cast<std::size_t>(Canvas::kWidth) * Canvas::kHeight; ++i) {
    for (int c = 0; c < 3; ++c) px[i * 4 + c] = static_cast<std::uint8_t>(px[i * 4 + c] / 2);
  }
  canvas.SetDrawOrigin(0.0f, 0.0f);
  canvas.SetDrawColor(0, 0, 0);
  canvas.FillRect(0.0f, static_cast<float>(top), static_cast<float>(Canvas::kWidth),
                  static_cast<float>(height));
  canvas.SetDrawColor(255, 200, 80);
  float y = static_cast<float>(top + kMargin - 1);
  canvas.DrawString(heading, kMargin, y);
  canvas.SetDrawColor(255, 255, 255);
  for (const std::string& line : lines) {
    y += kLineHeight;
    canvas.DrawString(line, kMargin, y);
  }
}

}  // namespace wander::render
