// SPDX-License-Identifier: MIT
// The pieces of a frame: which cells are drawn, which figure cell shows, the strip's texts.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <tuple>
#include <vector>

#include "render/figure_cell.h"
#include "render/map_draw.h"
#include "render/prompts.h"
#include "render/status_strip.h"
#include "render/visible_cells.h"
#include "render_fixture.h"

namespace wander::test {
namespace {

// The rule a frame follows, tested cell by cell over the whole map.
bool PartAdmits(const World& world, std::int64_t column, std::int64_t row) {
  // Worked in 64 bits because the scrolls tested include both ends of the 32-bit range, where
  // adding 200 or subtracting 8 would overflow. The column window is 208 pixels wide and so admits
  // at most 26 columns: at scrollx 4 it runs from -4 to 203, which is columns 0 to 25.
  const std::int64_t px = 8 * column, py = 8 * row;
  return px >= std::int64_t{world.scrollx} - 8 && px < std::int64_t{world.scrollx} + 200 &&
         py >= std::int64_t{world.scrolly} - 8 && py < std::int64_t{world.scrolly} + 150;
}

bool WhollyBelowThePicture(const World& world, std::int64_t row) {
  // The map is drawn 14 pixels down, so a cell's top edge is at 8 * row - scrolly + 14. At scrolly
  // 0, row 16 starts at 142 and still shows, while row 17 starts at 150 and does not.
  return 8 * row - world.scrolly + 14 >= 150;
}

TEST(VisibleCells, DrawTheSamePictureAsTestingEveryCell) {
  const CellImages images = FixtureCells();
  World world;
  EmptyMap(world, 45, 33);
  for (std::int32_t row = 0; row < world.maph; ++row) {
    for (std::int32_t column = 0; column < world.mapw; ++column) {
      // Kinds vary with column and row, so a cell that is skipped or misplaced tends to change the
      // picture. Front tiles stand on even rows only, which covers cells with and without one.
      Put(world.backmap, column, row, 39 + (column * 7 + row) % 76, world.baselayer);
      if (row % 2 == 0) Put(world.frontmap, column, row, 99 + column % 16, world.baselayer);
    }
  }
  const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // The map measures 360 by 264 pixels. The scrolls cover aligned and unaligned positions, the far
  // corner at 160, 128 and a few pixels to either side of it, places wholly off the map, and both
  // integer limits.
  const std::vector<std::pair<std::int32_t, std::int32_t>> scrolls = {
      {0, 0},       {4, 4},     {8, 8},     {7, 1},     {9, 15},      {-8, -8},
      {-9, -7},     {-13, -20}, {160, 128}, {163, 131}, {159, 127},   {-200, 0},
      {-201, -137}, {360, 264}, {352, 256}, {1000, 9},  {kMax, kMax}, {kMin, kMin}};
  for (const auto& [sx, sy] : scrolls) {
    SCOPED_TRACE(testing::Message() << "scroll " << sx << ", " << sy);
    world.scrollx = sx;
    world.scrolly = sy;
    const render::CellRange range = render::VisibleCells(world);
    EXPECT_LE(range.column_end - range.column_begin, 26);
    // The rule's row window is 158 pixels high and can admit 20 rows, but the range may hold at
    // most 18, because rows wholly below the picture need not be drawn.
    EXPECT_LE(range.row_end - range.row_begin, 18);

    Canvas every_cell, visible_cells;
    for (Canvas* canvas : {&every_cell, &visible_cells}) {
      canvas->ClearScreen();
      // Widened before the subtraction: negating the smallest 32-bit scroll, or taking it from 14,
      // would overflow.
      canvas->SetDrawOrigin(-static_cast<float>(std::int64_t{sx}),
                            static_cast<float>(14 - std::int64_t{sy}));
    }
    int left_out = 0;
    for (std::int32_t row = 0; row < world.maph; ++row) {
      for (std::int32_t column = 0; column < world.mapw; ++column) {
        const bool in_range = column >= range.column_begin && column < range.column_end &&
                              row >= range.row_begin && row < range.row_end;
        if (PartAdmits(world, column, row)) {
          render::DrawMapCell(world, every_cell, images.tiles, column, row);
          // A cell that the rule admits may be missing from the range only when none of it can
          // show.
          if (!in_range) {
            ++left_out;
            EXPECT_TRUE(WhollyBelowThePicture(world, row)) << "cell " << column << ", " << row;
          }
        } else {
          // The other direction: the range must not contain a cell that the rule refuses.
          EXPECT_FALSE(in_range) << "cell " << column << ", " << row;
        }
      }
    }
    render::DrawMapCells(world, visible_cells, images.tiles, range);
    // every_cell also received the left-out cells, so equal bytes prove that leaving them out
    // changes no pixel.
    EXPECT_EQ(std::memcmp(every_cell.pixels(), visible_cells.pixels(),
                          Canvas::kWidth * Canvas::kHeight * 4),
              0);
    // At most two rows of 26 cells may be left out. At scrolly 0 these are rows 17 and 18, which
    // the rule admits but which start at or below 150.
    EXPECT_LE(left_out, 2 * 26);
  }
}

TEST(VisibleCells, EmptyForAMapWithoutCells) {
  World world;
  world.scrollx = -50;
  const render::CellRange range = render::VisibleCells(world);
  EXPECT_EQ(range.column_begin, range.column_end);
  EXPECT_EQ(range.row_begin, range.row_end);
}

TEST(FigureCell, FollowsFacingActionAndAnimation) {
  struct Case {
    std::int32_t action, dir, time, tick, cell;
  };
  // Walking left uses the right-facing cells plus 8: time 13 gives 13 / 7 = 1, hence cell 9.
  // Negative clocks need the remainder brought back into range: -7 / 7 = -1 becomes step 3, cell
  // 2. The smallest time divides to -306783378, step 2, cell 0; rounding down instead of toward
  // zero would give step 1 and cell 1.
  const Case cases[] = {
      // walking: (time / 7) mod 4 through 0, 1, 0, 2
      {kWalking, 1, 0, 999, 0},
      {kWalking, 1, 7, 0, 1},
      {kWalking, 1, 20, 0, 0},
      {kWalking, 1, 21, 0, 2},
      {kWalking, 1, 28, 0, 0},
      {kWalking, 0, 6, 0, 8},
      {kWalking, 0, 13, 0, 9},
      {kWalking, 0, 27, 0, 10},
      // a wrapped clock keeps cycling instead of leaving the table
      {kWalking, 1, -7, 0, 2},
      {kWalking, 1, std::numeric_limits<std::int32_t>::min(), 0, 0},
      // spin jump: (tick / 5) mod 3, whatever the figure's own time
      {kSpinJump, 1, 50, 0, 4},
      {kSpinJump, 1, 0, 5, 5},
      {kSpinJump, 1, 0, 14, 6},
      {kSpinJump, 1, 0, 15, 4},
      {kSpinJump, 0, 0, 10, 14},
      {kSpinJump, 0, 0, -5, 14},
      {kAirborne, 1, 0, 0, 3},
      {kAirborne, 0, 0, 0, 11},
      {kDrop, 1, 0, 0, 7},
      {kDrop, 0, 0, 0, 15},
      {kSlide, 1, 0, 0, 16},
      {kSlide, 0, 0, 0, 17},
      {kDying, 1, 0, 0, 18},
      {kDying, 0, 0, 0, 20},
      {kDead, 1, 0, 0, 19},
      {kDead, 0, 0, 0, 21},
      {kFinished, 1, 0, 0, 3},
      {kFinished, 0, 0, 0, 11},
      // any facing but 1 is left
      {kAirborne, 7, 0, 0, 11},
      // actions the game does not know show nothing
      {7, 1, 0, 0, -1},
      {-2, 0, 0, 0, -1},
      {std::numeric_limits<std::int32_t>::min(), 1, 0, 0, -1},
  };
  for (const Case& c : cases) {
    TPlayer figure;
    figure.action = c.action;
    figure.dir = c.dir;
    figure.time = c.time;
    EXPECT_EQ(render::FigureCell(figure, c.tick), c.cell)
        << "action " << c.action << " dir " << c.dir << " time " << c.time << " tick " << c.tick;
  }
}

TEST(StatusStrip, NumberFormats) {
  // Coins are padded to two characters and then cut to the last two, so 123 shows as 23 and -12
  // loses its sign.
  const std::tuple<std::int32_t, const char*> coins[] = {{0, "00"},  {7, "07"},  {9, "09"},
                                                         {10, "10"}, {99, "99"}, {123, "23"},
                                                         {-5, "-5"}, {-12, "12"}};
  for (const auto& [n, text] : coins) EXPECT_EQ(render::CoinsText(n), text) << n;

  EXPECT_EQ(render::LivesText(10), "10");
  EXPECT_EQ(render::LivesText(105), "105");
  EXPECT_EQ(render::LivesText(0), "0");
  EXPECT_EQ(render::LivesText(-1), "-1");

  // Both numbers are held to two characters, blank-padded or cut from the left, so the text stays
  // 12 characters long: 123 of 100 reads 23/00.
  const std::tuple<std::int32_t, std::int32_t, const char*> levels[] = {{3, 9, "Level:  3/ 9"},
                                                                        {10, 99, "Level: 10/99"},
                                                                        {123, 100, "Level: 23/00"},
                                                                        {0, 0, "Level:  0/ 0"},
                                                                        {-4, 12, "Level: -4/12"}};
  for (const auto& [level, count, text] : levels) {
    EXPECT_EQ(render::LevelText(level, count), text);
    EXPECT_EQ(render::LevelText(level, count).size(), 12u);
  }
  // Text shorter than the width comes back as it is, without padding.
  EXPECT_EQ(render::RightChars("abc", 5), "abc");
  EXPECT_EQ(render::RightChars("", 2), "");
}

TEST(StatusStrip, IconsKeepCyclingOnAWrappedClock) {
  const CellImages images = FixtureCells();
  auto strip = [&](std::int32_t tick) {
    World world;
    world.tick = tick;
    Canvas canvas;
    canvas.ClearScreen();
    render::DrawStatusStrip(world, canvas, images.tiles);
    // Copies just the top 14 pixel rows, since the canvas is gone once the lambda returns.
    return std::vector<std::uint8_t>(canvas.pixels(), canvas.pixels() + Canvas::kWidth * 14 * 4);
  };
  // The expected pairs fit tick / 10 rounded toward zero and then taken mod 4: -15 gives -1, which
  // is step 3 like 35, and -35 gives -3, which is step 1 like 15.
  EXPECT_EQ(strip(-15), strip(35));  // both on the last cells, 139 and 131
  EXPECT_EQ(strip(-35), strip(15));
  EXPECT_NE(strip(35), strip(0));
  EXPECT_EQ(strip(40), strip(0));
}

TEST(Prompts, OnlyWaitingLevelDoneGameOverAndWonHaveLines) {
  // Only the number of lines is checked, not their wording. The states -1 and 99 show that an
  // unknown value yields no lines.
  const std::tuple<std::int32_t, std::size_t> states[] = {
      {kWaiting, 4},  {kPlaying, 0}, {kLevelDone, 2}, {kGameOver, 2}, {kWon, 2},
      {kLoadNext, 0}, {kNewGame, 0}, {-1, 0},         {99, 0}};
  for (const auto& [state, lines] : states) EXPECT_EQ(render::PromptLines(state).size(), lines);
}

}  // namespace
}  // namespace wander::test
