// SPDX-License-Identifier: MIT
// Terrain as Tiled's terrain brush paints it: on the corners where four cells meet. A cell
// touched by terrain at some of its corners takes the piece whose drawn edges face the others;
// thirteen of a family's fifteen pieces have such a pattern (fill-variant and single have none).
// Where neighbouring terrain cells share a painted corner this gives the piece the level text's
// auto-tiling picks for the same shape.
#pragma once

#include <array>
#include <cstdint>

#include "level/tile_kinds.h"

namespace wander {

// The corners of a cell, as bits.
inline constexpr std::uint8_t kCornerTopLeft = 1;
inline constexpr std::uint8_t kCornerTopRight = 2;
inline constexpr std::uint8_t kCornerBottomRight = 4;
inline constexpr std::uint8_t kCornerBottomLeft = 8;
inline constexpr std::uint8_t kAllCorners =
    kCornerTopLeft | kCornerTopRight | kCornerBottomRight | kCornerBottomLeft;

// The terrain corners of each piece in the art's order; 0 for a piece the brush never paints.
inline constexpr std::array<std::uint8_t, kTerrainPieces> kTerrainPieceCorners = {
    kCornerBottomRight,                                        // top-left
    kCornerBottomLeft | kCornerBottomRight,                    // top
    kCornerBottomLeft,                                         // top-right
    kCornerTopRight | kCornerBottomRight,                      // left
    kAllCorners,                                               // fill
    kCornerTopLeft | kCornerBottomLeft,                        // right
    kCornerTopRight,                                           // bottom-left
    kCornerTopLeft | kCornerTopRight,                          // bottom
    kCornerTopLeft,                                            // bottom-right
    kCornerTopRight | kCornerBottomRight | kCornerBottomLeft,  // inner-top-left
    kCornerTopLeft | kCornerBottomRight | kCornerBottomLeft,   // inner-top-right
    kCornerTopLeft | kCornerTopRight | kCornerBottomRight,     // inner-bottom-left
    kCornerTopLeft | kCornerTopRight | kCornerBottomLeft,      // inner-bottom-right
    0,                                                         // fill-variant: by hand only
    0,                                                         // single: no corner is shared
};

}  // namespace wander
