// SPDX-License-Identifier: MIT
// What every level that the loader or the text parser hands out promises the rest of the game.
#include "level_checks.h"

#include "targets.h"

namespace wander::fuzz {
namespace {

// Layer numbers count from 0: with two layers a tile may carry 0 or 1, and 2 fails.
bool HasLayer(const TTile& tile, const LevelData& level) {
  return tile.layer < level.layers.size();
}

// A null pointer is an empty cell: two empty cells match, an empty one and a tile do not. vis and
// time are left out of the comparison.
bool SameTile(const TTile* a, const TTile* b) {
  if (!a || !b) return a == b;
  return a->idx == b->idx && a->layer == b->layer;
}

}  // namespace

void CheckLevel(const LevelData& level) {
  Require(level.mapw >= 1 && level.maph >= 1, "a parsed level is at least one cell wide and high");
  // The product is taken in 64 bits, so multiplying two 32-bit sides cannot overflow.
  Require(level.mapw <= kMaxMapSide && level.maph <= kMaxMapSide &&
              std::int64_t{level.mapw} * level.maph <= kMaxMapCells,
          "a parsed level keeps within the size limits");
  Require(!level.layers.empty(), "a parsed level has a layer 0");
  for (std::size_t k = 0; k < level.layers.size(); ++k) {
    Require(level.layers[k] && level.layers[k]->id == static_cast<std::int32_t>(k),
            "layer k has id k");
  }
  // This has to hold before the loops below, which index both grids by mapw and maph.
  Require(level.backmap.width() == level.mapw && level.backmap.height() == level.maph &&
              level.frontmap.width() == level.mapw && level.frontmap.height() == level.maph,
          "both grids have the map's size");
  for (std::int32_t row = 0; row < level.maph; ++row) {
    for (std::int32_t column = 0; column < level.mapw; ++column) {
      const TTile* back = level.backmap.At(column, row);
      // Require aborts on null, so the checks after it may dereference back. A front cell may be
      // empty and is then skipped.
      Require(back != nullptr, "every back cell holds a tile");
      Require(HasLayer(*back, level), "a back tile's layer is one of the level's layers");
      Require(back->vis == 1 && back->time == 0, "a loaded tile is visible, time 0");
      if (const TTile* front = level.frontmap.At(column, row)) {
        Require(HasLayer(*front, level), "a front tile's layer is one of the level's layers");
      }
    }
  }
}

// Layers are dereferenced without a null test, so both levels must already have one in every slot,
// as CheckLevel demands.
bool SameLevel(const LevelData& a, const LevelData& b) {
  // Sizes go first because the loops index b with a's bounds.
  if (a.mapw != b.mapw || a.maph != b.maph || a.layers.size() != b.layers.size()) return false;
  for (std::size_t k = 0; k < a.layers.size(); ++k) {
    if (a.layers[k]->ground != b.layers[k]->ground || a.layers[k]->autoon != b.layers[k]->autoon) {
      return false;
    }
  }
  for (std::int32_t row = 0; row < a.maph; ++row) {
    for (std::int32_t column = 0; column < a.mapw; ++column) {
      if (!SameTile(a.backmap.At(column, row), b.backmap.At(column, row)) ||
          !SameTile(a.frontmap.At(column, row), b.frontmap.At(column, row))) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace wander::fuzz
