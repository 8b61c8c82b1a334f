// SPDX-License-Identifier: MIT
#include "authoring/tiled_kinds.h"

#include "level/tile_kinds.h"

namespace wander {
namespace {

std::string ClassOf(std::int32_t kind) {
  switch (RoleOf(kind)) {
    case Role::kNothing: return "unused";
    case Role::kSpawn: return "spawn";
    case Role::kExit: return "exit";
    case Role::kPuff:
    case Role::kLanding:
    case Role::kBump:
    case Role::kCoinTaken:
    case Role::kLifeTaken: return "effect";
    case Role::kCoin:
    case Role::kLife: return "pickup";
    case Role::kCheckpoint: return "checkpoint";
    case Role::kHazard: return "hazard";
    case Role::kSwitch: return "switch";
    case Role::kLayerBlock: return "layer-block";
    case Role::kSolid: return "solid";
    case Role::kDecoration: return kind == kKindAir ? "air" : "decoration";
  }
  return "unused";
}

std::string SideName(Side side) {
  switch (side) {
    case Side::kNone: return "";
    case Side::kLeft: return "left";
    case Side::kRight: return "right";
    case Side::kCeiling: return "ceiling";
    case Side::kFloor: return "floor";
    case Side::kAny: return "any";
  }
  return "";
}

}  // namespace

TiledKind DescribeKind(std::int32_t kind) {
  const TileKind& table = KindOf(kind);
  TiledKind described;
  described.name = KindName(kind);
  described.tile_class = ClassOf(kind);
  if (table.role == Role::kHazard || table.role == Role::kSwitch)
    described.side = SideName(table.side);
  described.solid = IsSolidKind(kind);
  described.front_only = ActsOnlyInFront(kind);
  // A level that has just loaded starts every tile at tick 0: a loop shows all its cells, and
  // an effect that plays once shows its first cell (placed in a level it is gone within the
  // first second, which is nothing to loop in an editor).
  const std::int32_t cells = table.play == Play::kLooping ? table.frames : 1;
  for (std::int32_t i = 0; i < cells; ++i) described.cells.push_back(table.base + i);
  return described;
}

}  // namespace wander
