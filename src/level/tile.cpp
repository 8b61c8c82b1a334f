// SPDX-License-Identifier: MIT
#include "level/tile.h"

#include "level/tile_kinds.h"

namespace wander {
namespace {

constexpr std::int32_t kTicksPerCell = 5;

// tick - time, wrapping at 32 bits: the tick counter runs for days and never overflows.
std::int32_t Elapsed(std::int32_t tick, std::int32_t time) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(tick) -
                                   static_cast<std::uint32_t>(time));
}

}  // namespace

std::shared_ptr<TLayer> TLayer::Create(std::vector<std::shared_ptr<TLayer>>& layers) {
  auto layer = std::make_shared<TLayer>();
  layer->id = static_cast<std::int32_t>(layers.size());
  layer->on = 1;
  layers.push_back(layer);
  return layer;
}

int TTile::Set(std::int32_t kind, std::size_t layer_index, std::int32_t start_time) {
  idx = static_cast<std::uint8_t>(kind);
  layer = static_cast<std::uint16_t>(layer_index);
  time = start_time;
  vis = 1;
  return 0;
}

std::int32_t TTile::GetFrame(const TLayer& tile_layer, std::int32_t tick) const {
  const TileKind& kind = KindOf(idx);
  std::int32_t base = kind.base;
  // The layer test comes first: a switched-off layer hides all but switches and layer blocks.
  if (tile_layer.on == 0) {
    if (kind.off == Shift::kHidden) return -1;
    if (kind.off == Shift::kNextCell) base += 1;
  }
  if (vis == 0) {
    if (kind.used == Shift::kHidden) return -1;
    if (kind.used == Shift::kNextCell) base += 1;
  }
  if (kind.frames == 1) return base;
  const std::int32_t count = kind.frames;
  const std::int32_t step = Elapsed(tick, time) / kTicksPerCell;
  if (kind.play == Play::kLooping) {
    // A step below zero only comes with a wrapped tick; the cell stays inside the kind's loop.
    return base + ((step % count) + count) % count;
  }
  if (step < 0 || step >= count) return -1;
  return base + step;
}

bool TTile::Finished(std::int32_t tick) const {
  const TileKind& kind = KindOf(idx);
  if (kind.play != Play::kPlayOnce) return false;
  return Elapsed(tick, time) >= kTicksPerCell * kind.frames;
}

bool TTile::Blocks(const TLayer& tile_layer, std::int32_t tick) const {
  return IsSolidKind(idx) && GetFrame(tile_layer, tick) >= 0;
}

}  // namespace wander
