// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "art/icon.h"
#include "error.h"

namespace wander::art {
namespace {

// A 32x16 picture: figure cell 0 black, cell 1 (the icon's) a pattern of distinct pixels.
Picture TwoFigures() {
  Picture p{32, 16, std::vector<std::uint8_t>(32 * 16 * 4, 0)};
  for (int y = 0; y < 16; ++y) {
    for (int x = 16; x < 32; ++x) {
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * 32 + x) * 4];
      px[0] = static_cast<std::uint8_t>(x * 8), px[1] = static_cast<std::uint8_t>(y * 16);
      px[2] = 7, px[3] = static_cast<std::uint8_t>((x + y) % 2 ? 255 : 0);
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
        const std::uint8_t* want =
            &gfx.rgba[(static_cast<std::size_t>(y / factor) * 32 + 16 + x / factor) * 4];
        ASSERT_TRUE(std::equal(got, got + 4, want)) << size << " at " << x << "," << y;
      }
    }
  }
}

TEST(Icon, SizesOffTheCellGridAndTooSmallPicturesAreRefused) {
  for (int size : {0, 8, 24, 100, 1024}) {
    EXPECT_THROW(DrawIcon(TwoFigures(), "gfx.png", size), std::invalid_argument) << size;
  }
  const Picture one{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 0)};
  EXPECT_THROW(DrawIcon(one, "gfx.png", 32), Error);
}

}  // namespace
}  // namespace wander::art
