// SPDX-License-Identifier: MIT
#include "player/tile_effects.h"

#include "level/checkpoints.h"
#include "level/geometry.h"
#include "level/tile_kinds.h"
#include "player/player.h"
#include "player/tuning.h"
#include "world.h"

namespace wander {
namespace {

// Whether the figure touched something with that side in its last move.
bool Touches(const TPlayer& figure, Side side) {
  const auto& touching = figure.touching;
  switch (side) {
    case Side::kLeft: return touching[kTouchLeft] != 0;
    case Side::kRight: return touching[kTouchRight] != 0;
    case Side::kCeiling: return touching[kTouchUp] != 0;
    case Side::kFloor: return touching[kTouchDown] != 0;
    case Side::kAny:
      return touching[kTouchLeft] != 0 || touching[kTouchRight] != 0 || touching[kTouchUp] != 0 ||
             touching[kTouchDown] != 0;
    case Side::kNone: break;
  }
  return false;
}

// Coins, lives, checkpoints, the exit and hazards: only for a figure still in play.
void ApplyPlayEffect(World& world, TPlayer& figure, const TouchedTile& met) {
  TTile& tile = *met.tile;
  const std::int32_t x = met.column * geometry::kCellSize;
  const std::int32_t y = met.row * geometry::kCellSize;
  const TileKind& kind = KindOf(tile.idx);
  switch (kind.role) {
    case Role::kCoin:
      world.vislog.Set(tile, met.column, met.row, 0);
      TSprite::Create(world, x, y, kKindCoinTaken);
      world.coins = WrapAdd(world.coins, 1);
      AddEvent(world, PassEvent::kCoin);
      if (world.coins == tuning::kCoinsForLife) {
        world.coins = 0;
        world.lives = WrapAdd(world.lives, 1);
        AddEvent(world, PassEvent::kExtraLife);
      }
      break;
    case Role::kLife:
      world.vislog.Set(tile, met.column, met.row, 0);
      TSprite::Create(world, x, y, kKindLifeTaken);
      world.lives = WrapAdd(world.lives, 1);
      AddEvent(world, PassEvent::kExtraLife);
      break;
    case Role::kCheckpoint:
      if (tile.vis == 0) break;  // already the active one
      Uncheckpoints(world.frontmap, world.checkpoints, world.vislog);
      CheckIn(tile, met.column, met.row, world.checkpoints, world.vislog);
      AddEvent(world, PassEvent::kCheckpoint);
      break;
    case Role::kExit:
      world.gamestate = world.level == world.levelcount ? kWon : kLevelDone;
      figure.action = kFinished;
      AddEvent(world, world.gamestate == kWon ? PassEvent::kWon : PassEvent::kLevelDone);
      break;
    case Role::kHazard:
      if (!Touches(figure, kind.side)) break;
      figure.Die(world);
      // A wall hazard throws the figure off the wall.
      if (kind.side == Side::kLeft) figure.vx = tuning::kWalkSpeed;
      if (kind.side == Side::kRight) figure.vx = -tuning::kWalkSpeed;
      break;
    default: break;
  }
}

// Switches act for every figure, the dying and the dead too, while their layer is on.
void ApplySwitchEffect(World& world, const TPlayer& figure, const TTile& tile, TLayer& layer) {
  const TileKind& kind = KindOf(tile.idx);
  if (kind.role != Role::kSwitch || layer.on == 0 || !Touches(figure, kind.side)) return;
  layer.on = 0;
  layer.backon = 0;
  ++world.layerswitches;
  AddEvent(world, {.what = PassEvent::kLayerOff, .layer = layer.id});
}

}  // namespace

void ApplyTileEffects(World& world, TPlayer& figure, const std::vector<TouchedTile>& touched) {
  for (const TouchedTile& met : touched) {
    // Earlier tiles' effects are already visible: a coin taken above is hidden now. A tile
    // that is not drawn has no effect.
    TLayer& layer = LayerOf(world.layers, *met.tile);
    if (met.tile->GetFrame(layer, world.tick) < 0) continue;
    if (figure.action < kDying) ApplyPlayEffect(world, figure, met);
    ApplySwitchEffect(world, figure, *met.tile, layer);
  }
}

}  // namespace wander
