// SPDX-License-Identifier: MIT
#include "platform/cell_image.h"

#include <gtest/gtest.h>

#include <string>

#include "error.h"

namespace wander {
namespace {

// Every pixel tells where it came from: red = x, green = y.
Picture Numbered(int width, int height) {
  Picture p{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      px[0] = static_cast<std::uint8_t>(x);
      px[1] = static_cast<std::uint8_t>(y);
      px[2] = 7;
      px[3] = 255;
    }
  }
  return p;
}

// The picture position of a cell's pixel (cx, cy).
std::pair<int, int> Origin(const CellImage& image, int cell, int cx, int cy) {
  const std::uint8_t* px =
      image.Cell(cell) + (static_cast<std::size_t>(cy) * image.cell_width() + cx) * 4;
  return {px[0], px[1]};
}

TEST(CellImage, CutsRowByRowFromTheFirstCell) {
  // 20 wide: two 8-wide cells a row, the last 4 columns and the last 3 rows belong to none.
  const Picture picture = Numbered(20, 19);
  const CellImage image = CellImage::Cut(picture, 8, 8, 1, 3);
  ASSERT_EQ(image.count(), 3);
  EXPECT_EQ(Origin(image, 0, 0, 0), std::make_pair(8, 0));    // source cell 1
  EXPECT_EQ(Origin(image, 1, 0, 0), std::make_pair(0, 8));    // source cell 2 starts row 2
  EXPECT_EQ(Origin(image, 2, 7, 7), std::make_pair(15, 15));  // source cell 3, last pixel
  EXPECT_EQ(image.Cell(3), nullptr);
  EXPECT_EQ(image.Cell(-1), nullptr);
}

TEST(CellImage, CellsPastThePictureYieldNothing) {
  const Picture picture = Numbered(16, 16);  // four 8x8 cells
  struct Case {
    int first, count, expected;
  };
  for (const Case c :
       {Case{0, 4, 4}, Case{0, 10, 4}, Case{3, 5, 1}, Case{4, 1, 0}, Case{9, 2, 0}}) {
    SCOPED_TRACE("first " + std::to_string(c.first) + " count " + std::to_string(c.count));
    const CellImage image = CellImage::Cut(picture, 8, 8, c.first, c.count);
    EXPECT_EQ(image.count(), c.expected);
    EXPECT_EQ(image.Cell(c.expected), nullptr);
  }
  EXPECT_EQ(CellImage::Cut(Numbered(7, 40), 8, 8, 0, 1).count(), 0);  // narrower than a cell
}

TEST(CellImage, GameCellsNeedRoomForBothCuts) {
  struct Case {
    int width, height;
    bool fits;
  };
  for (const Case c :
       {Case{128, 128, true}, Case{256, 64, true}, Case{130, 135, true}, Case{127, 128, false},
        Case{128, 127, false}, Case{2048, 8, false}, Case{0, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Picture picture = Numbered(c.width, c.height);
    if (c.fits) {
      const CellImages images = CutGameCells(picture, "gfx.png");
      EXPECT_EQ(images.tiles.count(), 256);
      EXPECT_EQ(images.figures.count(), 22);
      EXPECT_EQ(images.figures.cell_width(), 16);
    } else {
      try {
        CutGameCells(picture, "gfx.png");
        ADD_FAILURE() << "accepted";
      } catch (const Error& e) {
        EXPECT_EQ(e.file(), "gfx.png");
        EXPECT_NE(e.message().find("too small"), std::string::npos) << e.message();
      }
    }
  }
}

}  // namespace
}  // namespace wander
