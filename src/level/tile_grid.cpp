// SPDX-License-Identifier: MIT
#include "level/tile_grid.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#ifdef __linux__
#include <sys/mman.h>
#endif
#include <utility>

namespace wander {

TileGrid::TileGrid(std::int32_t width, std::int32_t height)
    : width_(width),
      height_(height),
      cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
      bits_((cells_ + 63) / 64, 0),
      ranks_(bits_.size(), 0) {}

TileGrid::TileGrid(const TileGrid& other)
    : width_(other.width_),
      height_(other.height_),
      cells_(other.cells_),
      full_(other.full_),
      tiles_(Allocate(other.count_)),
      count_(other.count_),
      room_(other.count_),
      ranked_(other.ranked_),
      bits_(other.bits_),
      ranks_(other.ranks_) {
  if (count_ > 0) std::memcpy(tiles_.get(), other.tiles_.get(), count_ * sizeof(TTile));
}

TileGrid& TileGrid::operator=(const TileGrid& other) {
  if (this != &other) *this = TileGrid(other);
  return *this;
}

void TileStorageFree::operator()(TTile* tiles) const {
  if (huge) {
    ::operator delete (tiles, std::align_val_t{std::size_t{2} << 20});
  } else {
    ::operator delete(tiles);
  }
}

void TileGrid::Swap(TileGrid& other) noexcept {
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(cells_, other.cells_);
  std::swap(full_, other.full_);
  std::swap(tiles_, other.tiles_);
  std::swap(count_, other.count_);
  std::swap(room_, other.room_);
  std::swap(ranked_, other.ranked_);
  std::swap(bits_, other.bits_);
  std::swap(ranks_, other.ranks_);
}

TileGrid::Tiles TileGrid::Allocate(std::size_t room) {
  // A tile is a plain record, so raw storage holds tiles as soon as they are written.
  if (room == 0) return Tiles(nullptr);
  const std::size_t bytes = room * sizeof(TTile);
#ifdef __linux__
  // A large map's tiles in 2 MB pages where the system allows: a first write then costs one
  // page fault per 2 MB instead of one per 4 KB.
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  if (bytes >= 4 * kHugePage) {
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = ::operator new (rounded, std::align_val_t{kHugePage});
    madvise(memory, rounded, MADV_HUGEPAGE);
    return Tiles(static_cast<TTile*>(memory), FreeTiles{true});
  }
#endif
  return Tiles(static_cast<TTile*>(::operator new(bytes)));
}

void TileGrid::Grow(std::size_t room) {
  Tiles grown = Allocate(room);
  if (count_ > 0) std::memcpy(grown.get(), tiles_.get(), count_ * sizeof(TTile));
  tiles_ = std::move(grown);
  room_ = room;
}

TTile& TileGrid::Append(std::size_t cell) {
  if (count_ == room_) Grow(std::max<std::size_t>(16, room_ * 2));
  Filler filler{tiles_.get(), bits_.data(), ranks_.data(), count_, ranked_};
  filler.Put(cell, TTile{});
  Finish(filler);
  return tiles_[count_ - 1];
}

TTile& TileGrid::Place(std::int32_t column, std::int32_t row) {
  const std::size_t i = Index(column, row);
  const std::size_t w = i / 64;
  const std::uint64_t bit = std::uint64_t{1} << (i % 64);
  if ((bits_[w] & bit) != 0) {  // the cell's tile is replaced by a new one
    TTile* tile = At(column, row);
    *tile = TTile{};
    return *tile;
  }
  // After every placed cell: in reading order.
  if (w >= ranked_ || (w + 1 == ranked_ && (bits_[w] >> (i % 64)) == 0)) return Append(i);
  // Before a placed cell: the tile goes in among the others, and the later words count it.
  if (count_ == room_) Grow(std::max<std::size_t>(16, room_ * 2));
  const std::size_t at = ranks_[w] + CountBits(bits_[w] & (bit - 1));
  bits_[w] |= bit;
  for (std::size_t v = w + 1; v < ranked_; ++v) ranks_[v] += 1;
  std::memmove(&tiles_[at + 1], &tiles_[at], (count_ - at) * sizeof(TTile));
  tiles_[at] = TTile{};
  count_ += 1;
  full_ = count_ == cells_;
  return tiles_[at];
}

TileGrid::Filler TileGrid::StartFill(std::size_t tiles) {
  tiles_ = Allocate(tiles);
  room_ = tiles;
  count_ = 0;
  ranked_ = 0;
  return Filler{tiles_.get(), bits_.data(), ranks_.data()};
}

void TileGrid::Finish(const Filler& filler) {
  count_ = filler.count;
  ranked_ = filler.ranked;
  full_ = count_ == cells_;
}

}  // namespace wander
