// SPDX-License-Identifier: MIT
#pragma once
// A grid of tiles indexed [column, row] that costs little where it is empty: a bit per cell
// says whether it holds a tile, a count per 64 cells ranks the bits, and the tiles themselves
// stand densely in reading order. A full grid (the back grid) skips the ranking.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "level/tile.h"

namespace wander {

// The set bits of a word, inline: without a popcount instruction in the target, the library's
// would be a call on every lookup.
constexpr std::size_t CountBits(std::uint64_t v) {
  v = v - ((v >> 1) & 0x5555555555555555u);
  v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
  v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0fu;
  return static_cast<std::size_t>((v * 0x0101010101010101u) >> 56);
}

// Frees a grid's tile storage.
struct TileStorageFree {
  bool huge = false;  // allocated on 2 MB pages
  void operator()(TTile* tiles) const;
};

class TileGrid {
 public:
  TileGrid() = default;
  TileGrid(std::int32_t width, std::int32_t height);
  TileGrid(const TileGrid& other);
  TileGrid& operator=(const TileGrid& other);
  // A grid moved from is empty.
  TileGrid(TileGrid&& other) noexcept { Swap(other); }
  TileGrid& operator=(TileGrid&& other) noexcept {
    TileGrid taken(std::move(other));
    Swap(taken);
    return *this;
  }

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  // The number of tiles the grid holds.
  std::size_t size() const { return count_; }
  // Bytes the grid holds on to, for the memory figures.
  std::size_t Bytes() const {
    return room_ * sizeof(TTile) + bits_.capacity() * sizeof(std::uint64_t) +
           ranks_.capacity() * sizeof(std::uint32_t);
  }

  // The tile of a cell, or null for an empty cell or a cell outside the grid.
  TTile* At(std::int32_t column, std::int32_t row) {
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return nullptr;
    const std::size_t i = Index(column, row);
    if (full_) return &tiles_[i];
    const std::uint64_t word = bits_[i / 64];
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if ((word & bit) == 0) return nullptr;
    return &tiles_[ranks_[i / 64] + CountBits(word & (bit - 1))];
  }
  const TTile* At(std::int32_t column, std::int32_t row) const {
    return const_cast<TileGrid*>(this)->At(column, row);
  }
  // Puts a new tile into a cell inside the grid and returns it. Cells placed in reading order
  // cost nothing more than the tile; another order moves the later tiles, and any placing may
  // move tiles, so no tile pointer outlives it.
  TTile& Place(std::int32_t column, std::int32_t row);

  // Filling an empty grid in one pass in reading order, as the loader does: room for `tiles`
  // tiles (not cleared, each is written once), then Put for each cell that holds one, then
  // Finish. The filler works on its own copies, so the loop stays in registers.
  struct Filler {
    TTile* tiles;
    std::uint64_t* bits;
    std::uint32_t* ranks;
    std::size_t count = 0;
    std::size_t ranked = 0;
    void Put(std::size_t cell, const TTile& tile) {
      const std::size_t w = cell / 64;
      while (ranked <= w) ranks[ranked++] = static_cast<std::uint32_t>(count);
      bits[w] |= std::uint64_t{1} << (cell % 64);
      tiles[count++] = tile;
    }
  };
  Filler StartFill(std::size_t tiles);
  void Finish(const Filler& filler);

  // Calls f(column, row, tile) for every tile, in reading order.
  template <typename F>
  void ForEach(F&& f) {
    std::size_t k = 0;
    for (std::size_t w = 0; w < bits_.size(); ++w) {
      for (std::uint64_t word = bits_[w]; word != 0; word &= word - 1) {
        const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(word));
        f(static_cast<std::int32_t>(i % static_cast<std::size_t>(width_)),
          static_cast<std::int32_t>(i / static_cast<std::size_t>(width_)), tiles_[k++]);
      }
    }
  }
  template <typename F>
  void ForEach(F&& f) const {
    const_cast<TileGrid*>(this)->ForEach(
        [&](std::int32_t column, std::int32_t row, const TTile& tile) { f(column, row, tile); });
  }

 private:
  using FreeTiles = TileStorageFree;
  using Tiles = std::unique_ptr<TTile[], FreeTiles>;
  // Storage for `room` tiles, left as it comes from the system: freeing it touches nothing.
  static Tiles Allocate(std::size_t room);
  void Grow(std::size_t room);
  void Swap(TileGrid& other) noexcept;
  TTile& Append(std::size_t cell);

  std::size_t Index(std::int32_t column, std::int32_t row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(column);
  }

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::size_t cells_ = 0;
  bool full_ = false;                 // every cell holds a tile: tile i is cell i
  Tiles tiles_;                       // the tiles, in reading order of their cells
  std::size_t count_ = 0;             // tiles held
  std::size_t room_ = 0;              // tiles that fit
  std::size_t ranked_ = 0;            // words whose rank is set: up to the last placed cell's
  std::vector<std::uint64_t> bits_;   // bit i % 64 of word i / 64: cell i holds a tile
  std::vector<std::uint32_t> ranks_;  // tiles before word w, for the first `ranked_` words
};

}  // namespace wander
