#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/font.h"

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

// round(a * b / 255) for a, b in 0..255, exact: 255 leaves the other factor as it was.
inline unsigned Multiply(unsigned a, unsigned b) {
  const unsigned t = a * b + 128u;
  return (t + (t >> 8)) >> 8;
}

// round((s * a + d * (255 - a)) / 255), exact: a = 255 gives s, a = 0 gives d.
inline std::uint8_t Mix(unsigned s, unsigned d, unsigned a) {
  const unsigned t = s * a + d * (255u - a) + 128u;
  return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

std::uint8_t Channel(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

void Canvas::ClearScreen() {
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = 0;
    pixels_[i + 1] = 0;
    pixels_[i + 2] = 0;
    pixels_[i + 3] = 255;
  }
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

void Canvas::SetBlendMode(int mode) { blend_mode_ = mode; }

void Canvas::FillRect(float x, float y, float w, float h) {
  const double left = double{x} + origin_x_;
  const double top = double{y} + origin_y_;
  const int x0 = std::max(PixelOf(left), 0);
  const int y0 = std::max(PixelOf(top), 0);
  const int x1 = std::min(PixelOf(left + double{w}), kWidth);
  const int y1 = std::min(PixelOf(top + double{h}), kHeight);
  for (int py = y0; py < y1; ++py) {
    std::uint8_t* dst = &pixels_[static_cast<std::size_t>(py * kWidth + x0) * 4u];
    for (int px = x0; px < x1; ++px, dst += 4) {
      dst[0] = r_;
      dst[1] = g_;
      dst[2] = b_;
    }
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
  for (int py = y0; py < y1; ++py) {
    const std::uint8_t* src = source + static_cast<std::size_t>((py - top) * stride + (x0 - left) * 4);
    std::uint8_t* dst = &pixels_[static_cast<std::size_t>(py * kWidth + x0) * 4u];
    for (int px = x0; px < x1; ++px, src += 4, dst += 4) {
      const unsigned a = src[3];
      if (a == 0) continue;  // most of a cell is usually clear
      unsigned r = src[0], g = src[1], b = src[2];
      if (!white) {
        r = Multiply(r, r_);
        g = Multiply(g, g_);
        b = Multiply(b, b_);
      }
      if (a == 255) {
        dst[0] = static_cast<std::uint8_t>(r);
        dst[1] = static_cast<std::uint8_t>(g);
        dst[2] = static_cast<std::uint8_t>(b);
      } else {
        dst[0] = Mix(r, dst[0], a);
        dst[1] = Mix(g, dst[1], a);
        dst[2] = Mix(b, dst[2], a);
      }
    }
  }
}

void Canvas::DrawString(std::string_view text, float x, float y) {
  int left = PixelOf(double{x} + origin_x_);
  const int top = PixelOf(double{y} + origin_y_);
  for (const char c : text) {
    if (left >= kWidth) break;  // the rest is off the picture
    const font::Glyph* glyph = font::GlyphOf(static_cast<unsigned char>(c));
    if (glyph == nullptr) continue;
    for (int row = 0; row < font::kCellHeight; ++row) {
      const int py = top + row;
      const unsigned bits = (*glyph)[static_cast<std::size_t>(row)];
      if (bits == 0 || py < 0 || py >= kHeight) continue;
      for (int col = 0; col < font::kCellWidth; ++col) {
        const int px = left + col;
        if ((bits & (0x80u >> col)) == 0 || px < 0 || px >= kWidth) continue;
        std::uint8_t* dst = &pixels_[static_cast<std::size_t>(py * kWidth + px) * 4u];
        dst[0] = r_;  // glyph pixels are opaque white, times the draw colour
        dst[1] = g_;
        dst[2] = b_;
      }
    }
    left += font::kAdvance;
  }
}

}  // namespace wander
