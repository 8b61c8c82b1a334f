#include "player/tile_effects.h"

#include "flow/engine.h"
#include "player/player.h"
#include "player/tuning.h"
#include "world.h"

namespace wander {
namespace {

bool InRange(std::int32_t cell, std::int32_t low, std::int32_t high) {
  return cell >= low && cell <= high;
}

// Coins, lives, checkpoints, the exit and hazards: only for a figure still in play.
void ApplyPlayEffect(World& world, TPlayer& figure, TTile& tile, std::int32_t cell) {
  const auto& touching = figure.touching;
  if (InRange(cell, 128, 131)) {
    tile.vis = 0;
    TSprite::Create(world, tile.x, tile.y, 9);
    world.coins = WrapAdd(world.coins, 1);
    if (world.coins == tuning::kCoinsForLife) {
      world.coins = 0;
      world.lives = WrapAdd(world.lives, 1);
    }
  } else if (InRange(cell, 136, 139)) {
    tile.vis = 0;
    TSprite::Create(world, tile.x, tile.y, 11);
    world.lives = WrapAdd(world.lives, 1);
  } else if (cell == 142) {
    Engine::Uncheckpoints(world);
    tile.vis = 0;
  } else if (InRange(cell, 92, 95)) {
    world.gamestate = world.level == world.levelcount ? kWon : kLevelDone;
    figure.action = kFinished;
  } else if (InRange(cell, 144, 147)) {
    if (touching[3] != 0) figure.Die(world);
  } else if (InRange(cell, 148, 151)) {
    if (touching[0] != 0) {
      figure.Die(world);
      figure.vx = tuning::kWalkSpeed;  // thrown off the wall on its left
    }
  } else if (InRange(cell, 152, 155)) {
    if (touching[1] != 0) {
      figure.Die(world);
      figure.vx = -tuning::kWalkSpeed;
    }
  } else if (InRange(cell, 156, 159)) {
    if (touching[2] != 0) figure.Die(world);
  }
}

// Switches act for every figure, the dying and the dead too.
void ApplySwitchEffect(const TPlayer& figure, TTile& tile, std::int32_t cell) {
  const auto& touching = figure.touching;
  bool pressed = false;
  switch (cell) {
    case 160: pressed = touching[3] != 0; break;
    case 162: pressed = touching[0] != 0; break;
    case 164: pressed = touching[1] != 0; break;
    case 166: pressed = touching[2] != 0; break;
    case 168:
      pressed = touching[0] != 0 || touching[1] != 0 || touching[2] != 0 || touching[3] != 0;
      break;
    default: break;
  }
  if (pressed) {
    tile.layer->on = 0;
    tile.layer->backon = 0;
  }
}

}  // namespace

void ApplyTileEffects(World& world, TPlayer& figure, const std::vector<TTile*>& touched) {
  for (TTile* tile : touched) {
    // Earlier tiles' effects are already visible: a coin taken above is hidden now.
    const std::int32_t cell = tile->GetFrame(world.tick);
    if (figure.action < kDying) ApplyPlayEffect(world, figure, *tile, cell);
    ApplySwitchEffect(figure, *tile, cell);
  }
}

}  // namespace wander
