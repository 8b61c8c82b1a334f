// SPDX-License-Identifier: MIT
// The grid stores only the tiles it holds: every placing order must give the same cells, and
// a full grid, a sparse one and cells past word edges must all answer alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "level/tile_grid.h"

namespace wander {
namespace {

struct Cell {
  std::int32_t column, row;
};

// Places `cells` in the given order, each tile's kind naming its cell, and checks every cell.
void ExpectHolds(std::int32_t w, std::int32_t h, const std::vector<Cell>& cells) {
  TileGrid grid(w, h);
  for (const Cell& c : cells) {
    grid.Place(c.column, c.row)
        .Set((c.row * w + c.column) % 256, static_cast<std::size_t>(c.row), 0);
  }
  std::vector<bool> held(static_cast<std::size_t>(w * h), false);
  for (const Cell& c : cells) held[static_cast<std::size_t>(c.row * w + c.column)] = true;
  for (std::int32_t row = 0; row < h; ++row) {
    for (std::int32_t column = 0; column < w; ++column) {
      const TTile* tile = grid.At(column, row);
      ASSERT_EQ(tile != nullptr, held[static_cast<std::size_t>(row * w + column)])
          << column << "," << row;
      if (tile == nullptr) continue;
      EXPECT_EQ(tile->idx, (row * w + column) % 256) << column << "," << row;
      EXPECT_EQ(tile->layer, row);
    }
  }
  // ForEach visits the same tiles in reading order.
  std::vector<std::int32_t> visited;
  grid.ForEach([&](std::int32_t column, std::int32_t row, const TTile& tile) {
    EXPECT_EQ(&tile, grid.At(column, row));
    visited.push_back(row * w + column);
  });
  EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end()));
  EXPECT_EQ(visited.size(), grid.size());
  EXPECT_EQ(grid.size(), static_cast<std::size_t>(std::count(held.begin(), held.end(), true)));
  for (const auto [column, row] : {Cell{-1, 0}, Cell{0, -1}, Cell{w, 0}, Cell{0, h}}) {
    EXPECT_EQ(grid.At(column, row), nullptr);
  }
}

TEST(TileGrid, AnyPlacingOrderHoldsTheSameCells) {
  std::mt19937 random(7);
  for (const auto [w, h] : {Cell{1, 1}, Cell{64, 1}, Cell{65, 3}, Cell{130, 7}, Cell{13, 40}}) {
    std::vector<Cell> all;
    for (std::int32_t row = 0; row < h; ++row) {
      for (std::int32_t column = 0; column < w; ++column) all.push_back({column, row});
    }
    ExpectHolds(w, h, all);  // full, in reading order, as the loader fills the back grid
    std::vector<Cell> some;
    for (const Cell& c : all) {
      if (random() % 3 == 0) some.push_back(c);
    }
    ExpectHolds(w, h, some);  // sparse, in reading order, as the front grid
    std::shuffle(some.begin(), some.end(), random);
    ExpectHolds(w, h, some);  // sparse, in any order, as a fixture may place them
    std::shuffle(all.begin(), all.end(), random);
    ExpectHolds(w, h, all);
  }
}

TEST(TileGrid, PlacingAgainGivesTheCellANewTile) {
  TileGrid grid(70, 2);
  grid.Place(69, 0).Set(8, 0, 0);
  grid.Place(3, 1).Set(12, 0, 0);
  grid.At(69, 0)->vis = 0;
  TTile& again = grid.Place(69, 0);
  EXPECT_EQ(again.vis, 0);  // a new tile, for the placer to set
  EXPECT_EQ(again.idx, 0);
  EXPECT_EQ(grid.size(), 2u);
  EXPECT_EQ(grid.At(3, 1)->idx, 12);
}

}  // namespace
}  // namespace wander
