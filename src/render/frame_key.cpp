// SPDX-License-Identifier: MIT
#include "render/frame_key.h"

#include <cstring>

#include "level/sprite.h"
#include "player/player.h"
#include "render/figure_cell.h"
#include "render/frame.h"
#include "render/status_strip.h"
#include "render/tile_cell.h"
#include "render/visible_cells.h"

namespace wander::render {
namespace {

std::int32_t CellOf(const World& world, const TTile* tile) {
  return tile != nullptr ? DrawnCell(world, *tile) : -1;
}

// A float by its bits: the same bits are drawn at the same place. (Copied, not bit_cast: the
// page's standard library has no std::bit_cast yet.)
std::int32_t Bits(float value) {
  std::int32_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

void MakeFrameKey(const World& world, std::vector<std::int32_t>& key) {
  key.clear();
  const CellRange range = VisibleCells(world);
  key.insert(key.end(), {world.scrollx, world.scrolly, range.column_begin, range.column_end,
                         range.row_begin, range.row_end});
  for (std::int32_t row = range.row_begin; row < range.row_end; ++row) {
    for (std::int32_t column = range.column_begin; column < range.column_end; ++column) {
      key.push_back(CellOf(world, world.backmap.At(column, row)));
      key.push_back(CellOf(world, world.frontmap.At(column, row)));
    }
  }
  // The figures and sprites that show, each ended by a mark that no cell number takes, so that
  // one list's end cannot pass for the other's entries.
  constexpr std::int32_t kEnd = -2;
  for (const auto& figure : world.players) {
    if (!figure) continue;
    const std::int32_t cell = FigureCell(*figure, world.tick);
    if (cell < 0) continue;
    key.insert(key.end(), {cell, Bits(figure->x), Bits(figure->y)});
  }
  key.push_back(kEnd);
  for (const TSprite& sprite : world.sprites) {
    const std::int32_t cell = sprite.Frame(world.tick);
    if (cell < 0) continue;
    key.insert(key.end(), {cell, sprite.x, sprite.y});
  }
  key.push_back(kEnd);
  key.insert(key.end(), {StripIconStep(world.tick), world.lives, world.coins, world.level,
                         world.levelcount, world.gamestate});
}

bool FrameCache::Draw(const World& world, Canvas& canvas, const CellImages& images) {
  MakeFrameKey(world, next_);
  if (valid_ && next_ == drawn_) return false;
  render::Draw(world, canvas, images);
  drawn_.swap(next_);
  valid_ = true;
  return true;
}

}  // namespace wander::render
