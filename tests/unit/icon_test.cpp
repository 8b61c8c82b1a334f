// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>

#include "art/icon.h"
#include "error.h"

namespace wander::art {
namespace {

// A 32x16 picture: figure cell 0 black, cell 1 (the icon's) a pattern of distinct pixels,
// clear, solid and half clear.
Picture TwoFigures() {
  // Everything starts at zero, so cell 0 stays clear and an icon taken from the wrong cell cannot
  // match.
  Picture p{32, 16, std::vector<std::uint8_t>(32 * 16 * 4, 0)};
  for (int y = 0; y < 16; ++y) {
    for (int x = 16; x < 32; ++x) {
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * 32 + x) * 4];
      // Red tells the column, 128 to 248, and green the row, 0 to 240. No two pixels of the cell
      // share a colour, so a shifted or swapped pixel is noticed.
      px[0] = static_cast<std::uint8_t>(x * 8), px[1] = static_cast<std::uint8_t>(y * 16);
      // The opacity changes at each step along a row, in the order clear, solid, half clear.
      px[2] = 7, px[3] = static_cast<std::uint8_t>((x + y) % 3 == 0   ? 0
                                                   : (x + y) % 3 == 1 ? 255
                                                                      : 128);
    }
  }
  return p;
}

TEST(Icon, EveryPixelIsTheFigurePixelItCoversAtEverySize) {
  const Picture gfx = TwoFigures();
  for (int size : {16, 32, 48, 256}) {
    const Picture icon = DrawIcon(gfx, "gfx.png", size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    const int factor = size / 16;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const std::uint8_t* got = &icon.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
        // Dividing finds the figure pixel under an icon pixel: at size 48 the factor is 3, so x 47
        // falls on column 15, which is column 31 of the picture.
        const std::uint8_t* want =
            &gfx.rgba[(static_cast<std::size_t>(y / factor) * 32 + 16 + x / factor) * 4];
        ASSERT_TRUE(std::equal(got, got + 4, want)) << size << " at " << x << "," << y;
      }
    }
  }
}

TEST(Icon, SizesOffTheCellGridAndTooSmallPicturesAreRefused) {
  // The first four are not positive multiples of 16; 1024 is one, yet it is refused too, so sizes
  // also have an upper limit.
  for (int size : {0, 8, 24, 100, 1024}) {
    EXPECT_THROW(DrawIcon(TwoFigures(), "gfx.png", size), std::invalid_argument) << size;
  }
  // This picture has room for cell 0 alone, and the icon's cell 1 would lie outside it. The fault
  // is then the picture's, hence an Error and not an invalid_argument.
  const Picture one{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 0)};
  EXPECT_THROW(DrawIcon(one, "gfx.png", 32), Error);
}

// The scalable icon, read back rectangle by rectangle: every pixel it paints is the figure's
// pixel in colour and opacity, each once, and the clear pixels are left unpainted.
TEST(Icon, TheScalableIconPaintsEachFigurePixelOnce) {
  const Picture gfx = TwoFigures();
  const std::string svg = DrawIconSvg(gfx, "gfx.png");
  ASSERT_NE(svg.find("viewBox=\"0 0 16 16\""), std::string::npos) << svg;
  std::vector<int> painted(16 * 16, 0);
  // A rectangle is one pixel high, a run within a single row. One written in another form would
  // not match, and its pixels would count as unpainted below.
  const std::regex rect(
      "<rect x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"1\" fill=\"#([0-9a-f]{6})\""
      "( fill-opacity=\"([0-9.]+)\")?/>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    const int x0 = std::stoi(m[1]), y = std::stoi(m[2]), width = std::stoi(m[3]);
    const unsigned colour = static_cast<unsigned>(std::stoul(m[4], nullptr, 16));
    // A missing opacity means solid. Adding 0.5 rounds to the nearest step: 0.502 times 255 is
    // 128.01, which gives 128 again.
    const int alpha = m[6].matched ? static_cast<int>(std::stod(m[6]) * 255 + 0.5) : 255;
    for (int x = x0; x < x0 + width; ++x) {
      ASSERT_TRUE(x < 16 && y < 16) << m[0];
      const std::uint8_t* want = &gfx.rgba[(static_cast<std::size_t>(y) * 32 + 16 + x) * 4];
      // Packs the three bytes as the hex digits do: the cell's first column in row 0 has red 128,
      // green 0, blue 7, so 800007.
      EXPECT_EQ(colour, (unsigned{want[0]} << 16) | (unsigned{want[1]} << 8) | want[2]) << m[0];
      EXPECT_EQ(alpha, want[3]) << m[0];
      ++painted[static_cast<std::size_t>(y * 16 + x)];
    }
  }
  for (int i = 0; i < 16 * 16; ++i) {
    const int alpha = gfx.rgba[(static_cast<std::size_t>(i / 16) * 32 + 16 + i % 16) * 4 + 3];
    // Exactly one, since a half clear pixel painted twice would come out denser than the figure's.
    EXPECT_EQ(painted[static_cast<std::size_t>(i)], alpha != 0 ? 1 : 0) << i % 16 << "," << i / 16;
  }
  const Picture one{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 0)};
  EXPECT_THROW(DrawIconSvg(one, "gfx.png"), Error);
}

}  // namespace
}  // namespace wander::art
