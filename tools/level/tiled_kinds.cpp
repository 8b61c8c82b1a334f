#include "tiled_kinds.h"

#include <memory>

#include "level/tile.h"
#include "level/tile_kinds.h"

namespace wander::level_tool {
namespace {

constexpr std::int32_t kTicksPerCell = 5;

std::string ClassOf(std::int32_t kind) {
  if (kind == kKindSpawn) return "spawn";
  if (kind == kKindExit) return "exit";
  if (kind == kKindCoin || kind == kKindLife) return "pickup";
  if (kind == kKindCheckpoint) return "checkpoint";
  if (kind >= 2 && kind <= 11) return "effect";
  if (kind >= 13 && kind <= 28) return "hazard";
  if (kind >= 29 && kind <= 33) return "switch";
  if (kind >= 34 && kind <= 38) return "layer-block";
  if (IsSolidKind(kind)) return "solid";
  if (kind == kKindAir) return "air";
  if (kind <= kLastDrawnKind) return "decoration";
  return "unused";
}

// The cells a tile of the kind shows on an active layer from tick 0 on, as the game draws a
// level that has just loaded. Effects that play once show their first cell: placed in a level
// they are gone within the first second, which is nothing to loop in an editor.
std::vector<std::int32_t> CellsOf(std::int32_t kind) {
  auto layer = std::make_shared<TLayer>();
  layer->on = 1;
  TTile tile;
  tile.Set(kind, layer, 0);
  std::vector<std::int32_t> cells{tile.GetFrame(0)};
  if (tile.Finished(kTicksPerCell * 1000)) return cells;
  for (std::int32_t tick = kTicksPerCell;; tick += kTicksPerCell) {
    const std::int32_t cell = tile.GetFrame(tick);
    if (cell == cells.front() || cell < 0) break;
    cells.push_back(cell);
  }
  return cells;
}

}  // namespace

TiledKind DescribeKind(std::int32_t kind) {
  TiledKind described;
  described.name = KindName(kind);
  described.tile_class = ClassOf(kind);
  described.solid = IsSolidKind(kind);
  described.front_only = ActsOnlyInFront(kind);
  described.cells = CellsOf(kind);
  return described;
}

}  // namespace wander::level_tool
