// SPDX-License-Identifier: MIT
// Tiled's terrain brush paints terrain on corners; the pieces it then shows are the ones the
// level text's auto-tiling picks for the same cells, wherever touching terrain cells share a
// painted corner (the brush leaves no crack of unpainted corners between them).
#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <cstdint>

#include "authoring/level_text_autotile.h"
#include "authoring/terrain_corners.h"
#include "level/tile_kinds.h"

namespace wander {
namespace {

// The piece the brush shows for a cell's painted corners, or -1 where it has none.
int PieceOfCorners(std::uint8_t corners) {
  for (int piece = 0; piece < kTerrainPieces; ++piece) {
    if (kTerrainPieceCorners[static_cast<std::size_t>(piece)] == corners) return piece;
  }
  return -1;
}

TEST(TerrainCorners, EveryCornerPatternButTheDiagonalsHasOnePiece) {
  std::array<int, 16> pieces_with{};
  for (const std::uint8_t corners : kTerrainPieceCorners) ++pieces_with[corners];
  for (std::uint8_t corners = 1; corners <= kAllCorners; ++corners) {
    const bool diagonal = corners == (kCornerTopLeft | kCornerBottomRight) ||
                          corners == (kCornerTopRight | kCornerBottomLeft);
    EXPECT_EQ(pieces_with[corners], diagonal ? 0 : 1) << "corners " << int{corners};
  }
  EXPECT_EQ(PieceOfCorners(kAllCorners), 4);  // fill
}

// Every painting of the 4 x 4 corners around a cell and its eight neighbours.
TEST(TerrainCorners, BrushPicksTheAutoTilingPiece) {
  int checked = 0;
  for (std::uint32_t painted = 0; painted < (1u << 16); ++painted) {
    const auto at = [painted](int x, int y) { return ((painted >> (y * 4 + x)) & 1u) != 0; };
    // The painted corners of the cell whose top-left corner is (x, y).
    const auto corners = [&at](int x, int y) {
      return static_cast<std::uint8_t>((at(x, y) ? kCornerTopLeft : 0) |
                                       (at(x + 1, y) ? kCornerTopRight : 0) |
                                       (at(x + 1, y + 1) ? kCornerBottomRight : 0) |
                                       (at(x, y + 1) ? kCornerBottomLeft : 0));
    };
    bool paintable = true;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        if (corners(x, y) != 0 && PieceOfCorners(corners(x, y)) < 0) paintable = false;
      }
    }
    if (!paintable || corners(1, 1) == 0) continue;

    constexpr std::array<std::pair<std::array<int, 2>, Neighbour>, 8> kAround = {{
        {{0, -1}, kUp}, {{1, -1}, kUpRight}, {{1, 0}, kRight}, {{1, 1}, kDownRight},
        {{0, 1}, kDown}, {{-1, 1}, kDownLeft}, {{-1, 0}, kLeft}, {{-1, -1}, kUpLeft},
    }};
    std::uint8_t same = 0;
    bool shared = true;
    for (const auto& [offset, bit] : kAround) {
      const int dx = offset[0], dy = offset[1];
      if (corners(1 + dx, 1 + dy) == 0) continue;
      same |= bit;
      // The corners the two cells have in common: one for a diagonal, two beside.
      bool painted_in_common = false;
      for (int x = 1; x <= 2; ++x) {
        for (int y = 1; y <= 2; ++y) {
          const bool common = (x == 1 + dx || x == 2 + dx) && (y == 1 + dy || y == 2 + dy);
          if (common && at(x, y)) painted_in_common = true;
        }
      }
      if (!painted_in_common) shared = false;
    }
    if (!shared) continue;
    ++checked;
    ASSERT_EQ(PieceOfCorners(corners(1, 1)), ChooseTerrainPiece(same))
        << "painted corners " << std::bitset<16>(painted);
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace wander
