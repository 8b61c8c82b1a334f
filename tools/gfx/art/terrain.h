// SPDX-License-Identifier: MIT
#pragma once
// Terrain families: from a tileable fill and the bands that line its open edges, the fifteen
// pieces that a level designer needs to draw clean solid terrain of any shape.
#include <string>
#include <vector>

#include "grid.h"
#include "palette.h"
#include "text_lines.h"

namespace wander::art {

// The pieces of a family, in the order of their cells (first cell + piece).
enum Piece {
  kTopLeft,
  kTop,
  kTopRight,
  kLeft,
  kFill,
  kRight,
  kBottomLeft,
  kBottom,
  kBottomRight,
  kInnerTopLeft,
  kInnerTopRight,
  kInnerBottomLeft,
  kInnerBottomRight,  // air only at that corner
  kFillVariant,       // the fill with a detail, to break up large areas
  kSingle,            // a lone block, open on every side
  kPieceCount
};

struct TerrainFamily {
  std::string name;
  int first_cell = 0;
  bool round = false;  // outer corners lose their corner pixel
  Grid fill;           // 8x8, tiles with itself
  Grid fill_variant;   // 8x8, fits the fill on every side
  Grid top;            // 8 wide, one row per depth below the open top edge
  Grid left;           // 8 high, one column per depth right of the open left edge
  Grid right;          // 8 high, the last column on the open right edge; the left one mirrored
                       // when the family gives none
  Grid bottom;         // 8 wide, the last row lies on the open bottom edge
  std::string file;
  int line = 0;
};

// The deepest band a family may have: pixels this far from an open edge see only the piece's
// direct neighbours, so pieces join seamlessly.
constexpr int kMaxBandDepth = 4;

// Parses a .terrain file of one or more families. Throws wander::Error at the first fault.
std::vector<TerrainFamily> ParseTerrain(const TextFile& file, const Palette& palette);

// The 8x8 grid of one piece of a family.
Grid DrawPiece(const TerrainFamily& family, Piece piece);

}  // namespace wander::art
