// SPDX-License-Identifier: MIT
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/font.h"
#include "platform/pixel_blend.h"

namespace wander {
namespace {

// Positions this far out are off the picture whatever the origin; clamping to them keeps the
// integer arithmetic below far from overflow for huge, infinite or NaN inputs.
constexpr int kFar = 1 << 20;

// The logical pixel a position falls on: floor(v + 0.5), so 20.1 draws at 20 and 20.5 at 21.
int PixelOf(double v) {
  const double p = std::floor(v + 0.5);
  if (!(p > -kFar)) return -kFar;  // also NaN: a NaN edge covers nothing
  if (p > kFar) return kFar;
  return static_cast<int>(p);
}

std::uint8_t Channel(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

void Canvas::ClearScreen() {
  // Whole pixels at a time: this runs over the full picture every frame.
  std::uint8_t* dst = pixels_.data();
  for (std::size_t i = 0; i < pixels_.size(); i += 4) pixel::Store(dst + i, pixel::kOpaque);
}

void Canvas::SetDrawOrigin(float x, float y) {
  origin_x_ = x;
  origin_y_ = y;
}

// Out-of-range components are clamped, not wrapped: 300 is as bright as 255.
void Canvas::SetDrawColor(int r, int g, int b) {
  r_ = Channel(r);
  g_ = Channel(g);
  b_ = Channel(b);
}

void Canvas::FillRect(float x, float y, float w, float h) {
  const double left = double{x} + origin_x_;
  const double top = double{y} + origin_y_;
  const int x0 = std::max(PixelOf(left), 0);
  const int y0 = std::max(PixelOf(top), 0);
  const int x1 = std::min(PixelOf(left + double{w}), kWidth);
  const int y1 = std::min(PixelOf(top + double{h}), kHeight);
  // The picture is opaque throughout, so whole pixels are written, alpha 255 with the colour.
  const std::uint32_t colour = r_ | g_ << 8 | b_ << 16 | pixel::kOpaque;
  for (int py = y0; py < y1; ++py) {
    std::uint8_t* dst = &pixels_[static_cast<std::size_t>(py * kWidth + x0) * 4u];
    for (int px = x0; px < x1; ++px, dst += 4) pixel::Store(dst, colour);
  }
}

void Canvas::DrawCell(const CellImage& image, float x, float y, int cell) {
  const std::uint8_t* source = image.Cell(cell);
  if (source == nullptr) return;
  Blit(source, image.cell_width(), image.cell_height(), image.cell_width() * 4,
       PixelOf(double{x} + origin_x_), PixelOf(double{y} + origin_y_));
}

void Canvas::Blit(const std::uint8_t* source, int w, int h, int stride, int left, int top) {
  const int x0 = std::max(left, 0);
  const int y0 = std::max(top, 0);
  const int x1 = std::min(left + w, kWidth);
  const int y1 = std::min(top + h, kHeight);
  if (x0 >= x1 || y0 >= y1) return;
  const bool white = r_ == 255 && g_ == 255 && b_ == 255;
  const int n = x1 - x0;
  for (int py = y0; py < y1; ++py) {
    const std::uint8_t* src =
        source + static_cast<std::size_t>((py - top) * stride + (x0 - left) * 4);
    std::uint8_t* dst = &pixels_[static_cast<std::size_t>(py * kWidth + x0) * 4u];
    int i = 0;
    for (; i + 4 <= n; i += 4, src += 16, dst += 16) {
      std::uint64_t quad[2];
      std::memcpy(quad, src, 16);
      if (((quad[0] | quad[1]) & 0xff000000ff000000u) == 0) continue;  // all four clear
      pixel::Blend4(src, dst, r_, g_, b_, white);
    }
    for (; i < n; ++i, src += 4, dst += 4) {  // a cell cut by the picture's edge
      std::uint32_t s = pixel::Load(src);
      if ((s & pixel::kOpaque) == 0) continue;
      if (!white) s = pixel::Tint(s, r_, g_, b_);
      pixel::Store(dst, pixel::Blend(s, pixel::Load(dst)));
    }
  }
}

void Canvas::DrawString(std::string_view text, float x, float y) {
  int left = PixelOf(double{x} + origin_x_);
  const int top = PixelOf(double{y} + origin_y_);
  const int row0 = std::max(0, -top);
  const int row1 = std::min(font::kCellHeight, kHeight - top);
  // Glyph pixels are opaque white, so they take the draw colour as it is.
  const std::uint32_t ink = r_ | g_ << 8 | b_ << 16 | pixel::kOpaque;
  for (const char c : text) {
    if (left >= kWidth) break;  // the rest is off the picture
    const font::Glyph* glyph = font::GlyphOf(static_cast<unsigned char>(c));
    if (glyph == nullptr) continue;
    // The glyph's columns that lie on the picture, as a mask in the rows' bit order.
    unsigned visible = 0xffu;
    if (left < 0) visible = left > -font::kCellWidth ? visible >> -left : 0;
    if (left > kWidth - font::kCellWidth) visible &= 0xffu << (left - (kWidth - font::kCellWidth));
    for (int row = row0; row < row1 && visible != 0; ++row) {
      unsigned bits = (*glyph)[static_cast<std::size_t>(row)] & visible;
      std::uint8_t* line = &pixels_[static_cast<std::size_t>((top + row) * kWidth) * 4u];
      for (int col = 0; bits != 0; ++col, bits = (bits << 1) & 0xffu) {
        if (bits & 0x80u) pixel::Store(line + (left + col) * 4, ink);
      }
    }
    left += font::kAdvance;
  }
}

}  // namespace wander
