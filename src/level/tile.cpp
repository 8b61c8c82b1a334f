#include "level/tile.h"

#include <array>

namespace wander {
namespace {

enum class Mode { kStatic, kLooping, kPlayOnce };

struct Look {
  std::int32_t base;
  std::int32_t count;
  Mode mode;
};

// Step 1 of GetFrame: the kind's base cell, cell count and animation mode.
constexpr Look LookRule(std::int32_t idx) {
  switch (idx) {
    case 0: return {76, 4, Mode::kLooping};
    case 1: return {92, 4, Mode::kLooping};
    case 2: return {96, 6, Mode::kPlayOnce};
    case 3: return {112, 6, Mode::kPlayOnce};
    case 4: return {102, 6, Mode::kPlayOnce};
    case 5: return {118, 6, Mode::kPlayOnce};
    case 6: return {108, 4, Mode::kPlayOnce};
    case 7: return {124, 4, Mode::kPlayOnce};
    case 8: return {128, 4, Mode::kLooping};
    case 9: return {132, 4, Mode::kPlayOnce};
    case 10: return {136, 4, Mode::kLooping};
    case 11: return {140, 2, Mode::kPlayOnce};
    case 12: return {142, 1, Mode::kStatic};
    default: break;
  }
  if (idx >= 13 && idx < 29) return {idx + 131, 1, Mode::kStatic};
  if (idx >= 29 && idx < 39) return {160 + 2 * (idx - 29), 1, Mode::kStatic};
  if (idx >= 39 && idx < 115) return {idx + 141, 1, Mode::kStatic};
  return {0, 1, Mode::kStatic};
}

// The rule above as a table for the kinds a level file can hold: every drawn cell and every
// collision probe asks it, so it must not cost a chain of tests.
constexpr std::int32_t kTableKinds = 256;
constexpr std::array<Look, kTableKinds> kLooks = [] {
  std::array<Look, kTableKinds> looks{};
  for (std::int32_t idx = 0; idx < kTableKinds; ++idx) {
    looks[static_cast<std::size_t>(idx)] = LookRule(idx);
  }
  return looks;
}();

Look LookOf(std::int32_t idx) {
  return idx >= 0 && idx < kTableKinds ? kLooks[static_cast<std::size_t>(idx)] : LookRule(idx);
}

constexpr std::int32_t kTicksPerCell = 5;

// tick - time, wrapping at 32 bits: the tick counter runs for days and never overflows.
std::int32_t Elapsed(std::int32_t tick, std::int32_t time) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(tick) - static_cast<std::uint32_t>(time));
}

}  // namespace

std::shared_ptr<TLayer> TLayer::Create(std::vector<std::shared_ptr<TLayer>>& layers) {
  auto layer = std::make_shared<TLayer>();
  layer->id = static_cast<std::int32_t>(layers.size());
  layer->on = 1;
  layers.push_back(layer);
  return layer;
}

int TTile::Set(std::int32_t kind, std::shared_ptr<TLayer> tile_layer, std::int32_t start_time) {
  idx = kind;
  layer = std::move(tile_layer);
  time = start_time;
  vis = 1;
  return 0;
}

std::int32_t TTile::GetFrame(std::int32_t tick) const {
  const Look look = LookOf(idx);
  std::int32_t base = look.base;
  // The layer test comes first: a switched-off layer hides all but switches and layer blocks.
  if (layer->on == 0) {
    if (idx < 29 || idx > 38) return -1;
    base += 1;
  }
  if (vis == 0) {
    if (idx == 8 || idx == 9 || idx == 10) return -1;
    if (idx == 12) base += 1;
  }
  if (look.count == 1) return base;
  const std::int32_t step = Elapsed(tick, time) / kTicksPerCell;
  if (look.mode == Mode::kLooping) {
    // A step below zero only comes with a wrapped tick; the cell stays inside the kind's loop.
    return base + ((step % look.count) + look.count) % look.count;
  }
  if (step < 0 || step >= look.count) return -1;
  return base + step;
}

bool TTile::Finished(std::int32_t tick) const {
  const Look look = LookOf(idx);
  if (look.mode != Mode::kPlayOnce) return false;
  return Elapsed(tick, time) >= kTicksPerCell * look.count;
}

}  // namespace wander
