#pragma once
// A grid of tiles indexed [column, row]. The tiles live in one block, so a level of millions of
// cells costs two allocations, and a tile's address is stable for the life of the grid.
#include <cstdint>
#include <vector>

#include "level/tile.h"

namespace wander {

class TileGrid {
 public:
  TileGrid() = default;
  TileGrid(std::int32_t width, std::int32_t height);

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }

  // The tile of a cell, or null for an empty cell or a cell outside the grid.
  TTile* At(std::int32_t column, std::int32_t row) {
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return nullptr;
    const std::size_t i = Index(column, row);
    return present_[i] ? &tiles_[i] : nullptr;
  }
  const TTile* At(std::int32_t column, std::int32_t row) const {
    return const_cast<TileGrid*>(this)->At(column, row);
  }
  // Puts a new tile into a cell inside the grid and returns it.
  TTile& Place(std::int32_t column, std::int32_t row) {
    const std::size_t i = Index(column, row);
    present_[i] = 1;
    tiles_[i] = TTile{};
    return tiles_[i];
  }

 private:
  std::size_t Index(std::int32_t column, std::int32_t row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(column);
  }

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<TTile> tiles_;
  std::vector<std::uint8_t> present_;
};

}  // namespace wander
