// SPDX-License-Identifier: MIT
#pragma once
// Where the game's cells lie in gfx.png: 8x8 tile cells and 16x16 figure cells, both numbered
// row by row across the same 128x128 picture.
#include "cell_source.h"
#include "level/tile_kinds.h"

namespace wander::art {

constexpr int kPictureSide = 128;
constexpr int kTileCells = 256;   // the game cuts this many 8x8 cells
constexpr int kFigureCells = 22;  // and this many 16x16 ones
// The air tile: the one cell the game draws that must stay empty.
constexpr int kAirTile = KindOf(kKindAir).base;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

// The pixels of cell `number` of the given size: cell n of side s sits at
// (s * (n % (128 / s)), s * (n / (128 / s))).
inline Rect CellRect(CellSize size, int number) {
  const int side = SideOf(size);
  const int per_row = kPictureSide / side;
  return {side * (number % per_row), side * (number / per_row), side, side};
}

inline int CellCount(CellSize size) { return size == CellSize::kTile ? kTileCells : kFigureCells; }

// Whether the game ever draws this 8x8 cell on its own, as some tile kind in some state.
constexpr bool GameDrawsTile(int number) { return SomeKindDraws(number); }

}  // namespace wander::art
