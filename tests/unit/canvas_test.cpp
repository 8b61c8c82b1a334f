// SPDX-License-Identifier: MIT
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace wander {
namespace {

// Draws on a Canvas through its public calls and reads single pixels back. A table of small scenes
// covers rounding, clipping, colour and odd numbers, a second test compares blending with an exact
// formula for every alpha, and a third checks clearing. Many expectations rest on a new Canvas
// being black, with a white draw colour and the origin at 0,0. At leaves alpha out, so opacity is
// checked apart, by loops over the pixel bytes.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Rgb's own namespace for
// failures to print as colours.
void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Pixels lie row by row, four bytes each. There is no bounds check, so probes must stay inside the
// 200x150 picture.
Rgb At(const Canvas& canvas, int x, int y) {
  const std::uint8_t* p = canvas.pixels() + (y * Canvas::kWidth + x) * 4;
  return {p[0], p[1], p[2]};
}

// A one-cell image of w x h pixels, every pixel `rgba`.
CellImage SolidCell(int w, int h, std::array<std::uint8_t, 4> rgba) {
  Picture picture{w, h, {}};
  for (int i = 0; i < w * h; ++i) picture.rgba.insert(picture.rgba.end(), rgba.begin(), rgba.end());
  return CellImage::Cut(picture, w, h, 0, 1);
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

struct Probe {
  int x, y;
  Rgb expected;
};

// Probes name pixels that must stay untouched as well as painted ones, so a draw that spills over
// its edge fails too.
struct Case {
  std::string name;
  std::function<void(Canvas&)> draw;
  std::vector<Probe> probes;
};

TEST(Canvas, DrawsWhereAndWhatTheCallsSay) {
  const CellImage cell8 = SolidCell(8, 8, {200, 100, 50, 255});
  const CellImage clear8 = SolidCell(8, 8, {255, 255, 255, 0});
  const CellImage half8 = SolidCell(8, 8, {255, 0, 0, 128});
  const CellImage white16 = SolidCell(16, 16, {255, 255, 255, 255});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();

  const std::vector<Case> cases = {
      {"fill covers [x, x+w) with both edges rounded",
       [](Canvas& c) { c.FillRect(10.4f, 20.5f, 3.2f, 1.0f); },
       {{9, 21, kBlack},
        {10, 21, kWhite},
        {13, 21, kWhite},
        {14, 21, kBlack},
        {10, 20, kBlack},
        {10, 22, kBlack}}},
      {"fills sharing an edge neither overlap nor leave a gap",
       [](Canvas& c) {
         c.SetDrawColor(255, 0, 0);
         // Each edge is rounded, not the width: 0.6 to 2.6 becomes columns 1 and 2, and the next
         // fill starts from the same 2.6, at column 3.
         c.FillRect(0.6f, 0, 2.0f, 1);
         c.SetDrawColor(0, 255, 0);
         c.FillRect(2.6f, 0, 2.0f, 1);
       },
       {{0, 0, kBlack},
        {1, 0, {255, 0, 0}},
        {2, 0, {255, 0, 0}},
        {3, 0, {0, 255, 0}},
        {4, 0, {0, 255, 0}},
        {5, 0, kBlack}}},
      {"halves round up, just below a half rounds down",
       [](Canvas& c) {
         c.FillRect(0.5f, 0, 1, 1);
         // -0.5 rounds up to 0 and 0.5 to 1, so column 0 is filled. Rounding halves away from zero
         // would start at -1 and miss it.
         c.FillRect(-0.5f, 1, 1, 1);
         c.FillRect(10.499999f, 2, 1, 1);
       },
       {{0, 0, kBlack},
        {1, 0, kWhite},
        {0, 1, kWhite},
        {1, 1, kBlack},
        {10, 2, kWhite},
        {11, 2, kBlack}}},
      {"negative and NaN sizes cover nothing",
       [nan](Canvas& c) {
         // A width of -2 must not be drawn leftwards from 5, hence the probes at 3 and 4.
         c.FillRect(5, 5, -2, 1);
         c.FillRect(5, 5, nan, 1);
         c.FillRect(nan, 5, 2, 1);
       },
       {{3, 5, kBlack}, {4, 5, kBlack}, {5, 5, kBlack}, {6, 5, kBlack}}},
      {"the origin is added to every later position, before rounding",
       [](Canvas& c) {
         c.SetDrawOrigin(5, 14);
         c.FillRect(0, 0, 1, 1);
         // A new origin replaces the old one. The sum 0.3 + 0.3 = 0.6 rounds to 1, while rounding
         // each part first would give 0.
         c.SetDrawOrigin(0.3f, 0);
         c.FillRect(0.3f, 0, 1, 1);
       },
       {{5, 14, kWhite}, {0, 0, kBlack}, {1, 0, kWhite}}},
      {"a figure whose feet are a little above the floor stands on it",
       [&white16](Canvas& c) {
         c.SetDrawColor(0, 0, 255);
         c.FillRect(0, 20, 16, 1);  // the floor's top row
         c.SetDrawColor(255, 255, 255);
         // The top at 4.1 rounds to 4, so the 16 rows end at 19 and the floor's row 20 keeps its
         // blue.
         c.DrawCell(white16, 0, 20.1f - 16.0f, 0);
       },
       {{3, 3, kBlack}, {3, 4, kWhite}, {3, 19, kWhite}, {3, 20, {0, 0, 255}}}},
      {"the draw colour multiplies image pixels",
       [&cell8](Canvas& c) {
         // Red is 200 * 128 / 255 = 100.4, stored as 100. Green is multiplied by 255 / 255 and
         // stays 100, and blue falls to 0.
         c.SetDrawColor(128, 255, 0);
         c.DrawCell(cell8, 0, 0, 0);
       },
       {{0, 0, {100, 100, 0}}, {7, 7, {100, 100, 0}}, {8, 8, kBlack}}},
      {"draw colour components are clamped to 0..255",
       [](Canvas& c) {
         c.SetDrawColor(300, -5, 128);
         c.FillRect(0, 0, 1, 1);
       },
       {{0, 0, {255, 0, 128}}}},
      {"source alpha blends over what is there; alpha 0 leaves it",
       [&half8, &clear8](Canvas& c) {
         c.SetDrawColor(0, 0, 255);
         c.FillRect(0, 0, 16, 8);
         // Back to white, or the blue draw colour would multiply the cell's red down to 0. At
         // alpha 128 the result is then 128 red over 127 blue.
         c.SetDrawColor(255, 255, 255);
         c.DrawCell(half8, 0, 0, 0);
         c.DrawCell(clear8, 8, 0, 0);
       },
       {{0, 0, {128, 0, 127}}, {8, 0, {0, 0, 255}}}},
      {"cells are clipped at the left and top edges",
       [&cell8](Canvas& c) { c.DrawCell(cell8, -4, -4, 0); },
       {{0, 0, {200, 100, 50}}, {3, 3, {200, 100, 50}}, {4, 4, kBlack}}},
      {"cells are clipped at the right and bottom edges",
       [&cell8](Canvas& c) { c.DrawCell(cell8, 196, 146, 0); },
       {{195, 145, kBlack}, {196, 146, {200, 100, 50}}, {199, 149, {200, 100, 50}}}},
      {"cells wholly off the picture, missing cells and empty images draw nothing",
       [&cell8](Canvas& c) {
         c.DrawCell(cell8, -8, 0, 0);
         c.DrawCell(cell8, 200, 0, 0);
         c.DrawCell(cell8, 0, 150, 0);
         c.DrawCell(cell8, 0, -8.6f, 0);
         // The image has the single cell 0, so 1 and -1 are both missing cells.
         c.DrawCell(cell8, 0, 0, 1);
         c.DrawCell(cell8, 0, 0, -1);
         c.DrawCell(CellImage{}, 0, 0, 0);
       },
       {{0, 0, kBlack}, {199, 0, kBlack}, {0, 149, kBlack}}},
      {"huge, infinite and NaN positions are safe",
       [&cell8, nan, inf](Canvas& c) {
         c.DrawCell(cell8, nan, 0, 0);
         c.DrawCell(cell8, 0, inf, 0);
         c.DrawCell(cell8, -inf, 0, 0);
         // These values do not fit a 32-bit int, so a plain conversion of the position would be
         // undefined.
         c.DrawCell(cell8, 3e9f, -3e9f, 0);
         c.SetDrawOrigin(nan, 0);
         c.DrawCell(cell8, 0, 0, 0);
         // The NaN origin must go before the last fill, which is expected to paint from row 140
         // down.
         c.SetDrawOrigin(0, 0);
         c.FillRect(-1e30f, 140, 2e30f, inf);
       },
       {{0, 0, kBlack}, {0, 139, kBlack}, {0, 140, kWhite}, {199, 149, kWhite}}},
      {"a fill larger than the picture covers exactly the picture",
       [](Canvas& c) { c.FillRect(-1000, -1000, 5000, 5000); },
       {{0, 0, kWhite}, {199, 0, kWhite}, {0, 149, kWhite}, {199, 149, kWhite}}},
  };

  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case gets its own canvas, so no draw colour or origin carries over from the one before.
    Canvas canvas;
    test.draw(canvas);
    for (const Probe& probe : test.probes) {
      EXPECT_EQ(At(canvas, probe.x, probe.y), probe.expected) << "at " << probe.x << "," << probe.y;
    }
    // Starts at byte 3, the first pixel's alpha. Drawing half-clear or clear cells must not lower
    // it.
    for (int i = 3; i < Canvas::kWidth * Canvas::kHeight * 4; i += 4) {
      ASSERT_EQ(canvas.pixels()[i], 255) << "the picture stays opaque";
    }
  }
}

// Every alpha and a spread of colour factors against the exact rounded result, with the cell
// whole and cut by the left edge (so that rows end in pixels drawn one at a time).
TEST(Canvas, BlendsAndMultipliesExactly) {
  Picture ramp{16, 16, {}};
  for (int i = 0; i < 256; ++i) {
    const auto v = static_cast<std::uint8_t>(i);
    ramp.rgba.insert(ramp.rgba.end(), {v, 255, 0, v});  // red and alpha both run 0..255
  }
  const CellImage cell = CellImage::Cut(ramp, 16, 16, 0, 1);
  // A product over 255 never lands on an exact half, since 255 is odd, so there is just one right
  // rounding.
  const auto mul = [](int a, int b) { return static_cast<int>(std::lround(a * b / 255.0)); };
  const auto mix = [](int s, int d, int a) {
    return static_cast<int>(std::lround((s * a + d * (255 - a)) / 255.0));
  };
  // Shift 1 puts the cell at x = -1, so its first column is cut off and pixel 17 of the ramp lands
  // at column 0 of row 1.
  for (const int shift : {0, 1}) {
    for (const int color : {0, 1, 77, 128, 254, 255}) {
      for (const int under : {0, 99, 255}) {
        Canvas canvas;
        canvas.SetDrawColor(under, under, under);
        canvas.FillRect(0, 0, 16, 16);
        canvas.SetDrawColor(color, color, color);
        canvas.DrawCell(cell, static_cast<float>(-shift), 0, 0);
        for (int a = 0; a < 256; ++a) {
          const int x = a % 16 - shift;
          if (x < 0) continue;
          // The colour is multiplied and rounded first, then mixed. With alpha and colour 128 over
          // 99, red is 64 and then (64 * 128 + 99 * 127) / 255, which gives 81. The draw colour
          // leaves alpha itself alone.
          const Rgb expected{mix(mul(a, color), under, a), mix(mul(255, color), under, a),
                             mix(0, under, a)};
          ASSERT_EQ(At(canvas, x, a / 16), expected)
              << "colour " << color << " over " << under << " alpha " << a << " shift " << shift;
        }
      }
    }
  }
}

TEST(Canvas, ClearScreenMakesEveryPixelOpaqueBlack) {
  Canvas canvas;
  // Painted white first, because a new canvas is black already and the clearing would prove
  // nothing.
  canvas.FillRect(0, 0, 200, 150);
  canvas.ClearScreen();
  for (int i = 0; i < Canvas::kWidth * Canvas::kHeight * 4; i += 4) {
    ASSERT_EQ(canvas.pixels()[i] | canvas.pixels()[i + 1] | canvas.pixels()[i + 2], 0);
    ASSERT_EQ(canvas.pixels()[i + 3], 255);
  }
}

}  // namespace
}  // namespace wander
