// SPDX-License-Identifier: MIT
// Choosing terrain pieces by a cost: an edge drawn where the terrain goes on shows a seam inside
// the ground, the worst fault; an open side drawn without its edge is milder, except on top,
// where the surface a figure walks on shows.
#include "authoring/level_text_autotile.h"

#include <array>

#include "level/tile_kinds.h"

namespace wander {
namespace {

// The edges each piece draws, as the neighbour bits they face; 0 for the fill.
constexpr std::array<std::uint8_t, kTerrainPieces> kEdges = {
    kUp | kLeft,                   // top-left
    kUp,                           // top
    kUp | kRight,                  // top-right
    kLeft,                         // left
    0,                             // fill
    kRight,                        // right
    kDown | kLeft,                 // bottom-left
    kDown,                         // bottom
    kDown | kRight,                // bottom-right
    kUpLeft,                       // inner-top-left
    kUpRight,                      // inner-top-right
    kDownLeft,                     // inner-bottom-left
    kDownRight,                    // inner-bottom-right
    0,                             // fill-variant: never chosen
    kUp | kRight | kDown | kLeft,  // single
};
constexpr std::int32_t kFillVariant = 13;

constexpr int kSeam = 3;      // an edge drawn against terrain that goes on
constexpr int kOpenTop = 2;   // air above without the surface drawn
constexpr int kOpenSide = 1;  // air beside or below without its edge

struct Diagonal {
  std::uint8_t corner, side_a, side_b;
};
constexpr std::array<Diagonal, 4> kDiagonals = {{{kUpLeft, kUp, kLeft},
                                                 {kUpRight, kUp, kRight},
                                                 {kDownLeft, kDown, kLeft},
                                                 {kDownRight, kDown, kRight}}};

constexpr int Cost(std::uint8_t edges, std::uint8_t same) {
  int cost = 0;
  for (const std::uint8_t side : {kUp, kRight, kDown, kLeft}) {
    const bool drawn = (edges & side) != 0;
    const bool open = (same & side) == 0;
    if (drawn && !open) cost += kSeam;
    if (!drawn && open) cost += side == kUp ? kOpenTop : kOpenSide;
  }
  // A diagonal is an inner corner only where both sides beside it go on; elsewhere the edges
  // already line it.
  for (const Diagonal& d : kDiagonals) {
    const bool drawn = (edges & d.corner) != 0;
    const bool sides_go_on = (same & d.side_a) != 0 && (same & d.side_b) != 0;
    const bool notch = sides_go_on && (same & d.corner) == 0;
    if (drawn && !notch) cost += kSeam;
    if (!drawn && notch) cost += kOpenSide;
  }
  return cost;
}

constexpr std::array<std::array<std::int8_t, 2>, 8> kOffsets = {{{0, -1},  // up
                                                                 {1, -1},
                                                                 {1, 0},
                                                                 {1, 1},
                                                                 {0, 1},
                                                                 {-1, 1},
                                                                 {-1, 0},
                                                                 {-1, -1}}};

constexpr std::int32_t BestPiece(std::uint8_t same) {
  std::int32_t best = 0;
  int best_cost = Cost(kEdges[0], same);
  for (std::int32_t piece = 1; piece < kTerrainPieces; ++piece) {
    if (piece == kFillVariant) continue;
    const int cost = Cost(kEdges[static_cast<std::size_t>(piece)], same);
    if (cost < best_cost) {  // ties go to the piece first in the art's order
      best = piece;
      best_cost = cost;
    }
  }
  return best;
}

// Every set of neighbours' piece, chosen once when the program is built.
constexpr auto kBestPieces = [] {
  std::array<std::int8_t, 256> pieces{};
  for (std::size_t same = 0; same < pieces.size(); ++same) {
    pieces[same] = static_cast<std::int8_t>(BestPiece(static_cast<std::uint8_t>(same)));
  }
  return pieces;
}();

}  // namespace

std::int32_t ChooseTerrainPiece(std::uint8_t same) { return kBestPieces[same]; }

void AutoTile(TileGrid& grid, const std::vector<AutoCell>& cells) {
  // Chosen first, written after: every choice sees the shape as written, and any piece keeps
  // the cell's family, so the order does not matter.
  std::vector<std::int32_t> kinds;
  kinds.reserve(cells.size());
  for (const AutoCell& cell : cells) {
    const TTile& tile = *grid.At(cell.column, cell.row);
    const std::int32_t family = TerrainFamilyOf(tile.idx);
    std::uint8_t same = 0;
    for (std::size_t n = 0; n < kOffsets.size(); ++n) {
      const std::int32_t column = cell.column + kOffsets[n][0];
      const std::int32_t row = cell.row + kOffsets[n][1];
      const bool outside = column < 0 || row < 0 || column >= grid.width() || row >= grid.height();
      const TTile* other = grid.At(column, row);
      if (outside || (other != nullptr && other->layer == tile.layer &&
                      TerrainFamilyOf(other->idx) == family)) {
        same |= static_cast<std::uint8_t>(1u << n);
      }
    }
    kinds.push_back(TerrainKind(family, ChooseTerrainPiece(same)));
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    TTile* tile = grid.At(cells[i].column, cells[i].row);
    tile->idx = static_cast<std::uint8_t>(kinds[i]);
  }
}

}  // namespace wander
