// SPDX-License-Identifier: MIT
// The game's tick: layer timers, the state machine with the keys, every figure's step.
#include <algorithm>

#include "flow/engine.h"
#include "level/geometry.h"
#include "level/tile_kinds.h"
#include "player/player.h"
#include "player/trunc.h"
#include "player/tuning.h"

namespace wander::Engine {
namespace {

constexpr std::int32_t kLayerBackOnTicks = 20;

void AdvanceLayerTimers(World& world) {
  for (const auto& layer : world.layers) {
    if (!layer) continue;
    if (layer->autoon != 0) layer->backon = WrapAdd(layer->backon, 1);
    if (layer->backon >= kLayerBackOnTicks && layer->on == 0) {
      layer->on = 1;
      ++world.layerswitches;
      AddEvent(world, {.what = PassEvent::kLayerOn, .layer = layer->id});
    }
  }
}

void WaitForSpawn(World& world, int up, int left, int right) {
  if (up != 0) {
    ScrollToStart(world);  // and nothing else, even with Left or Right in the same tick
    return;
  }
  if ((left == 0 && right == 0) || world.tick < world.spawntime) return;  // presses spent
  const auto [column, row] = FindStart(world);
  // Right's count enters the speed; the Right key of this same tick sets it to 1.0 again.
  const std::int32_t speed = WrapAdd(WrapAdd(right, right), -1);
  world.player = TPlayer::Create(world, column * geometry::kCellSize + 4,
                                 row * geometry::kCellSize + 12, speed);
  world.player->action = kAirborne;
  world.gamestate = kPlaying;
  AddEvent(world, PassEvent::kSpawn);
}

// Keeps the figure inside the follow box of the map area. The differences are taken in double,
// as the view always has been.
void FollowFigure(World& world, const TPlayer& figure) {
  using namespace geometry;
  const double x = figure.x;
  const double y = figure.y;
  ScrollMap(world, Trunc(std::max(0.0, x - world.scrollx - double{kFollowRight})),
            Trunc(std::max(0.0, y - world.scrolly - double{kFollowBottom})));
  ScrollMap(world, Trunc(std::min(0.0, x - world.scrollx - double{kFollowLeft})),
            Trunc(std::min(0.0, y - world.scrolly - double{kFollowTop})));
}

// Each key acts once whatever its count, in the order Up, Down, Left, Right.
void SteerFigure(World& world, TPlayer& f, int up, int down, int left, int right) {
  using namespace tuning;
  if (up != 0) {
    if (f.action == kWalking) {
      f.action = kAirborne;
      f.vy = kJumpVy;
      AddEvent(world, PassEvent::kJump);
      if (f.touching[kTouchDown] != 0) {
        TSprite::Create(world, Trunc((f.x + 2.0f) - 12.0f * static_cast<float>(f.dir)),
                        Trunc(f.y - 7.0f), EffectKind(Role::kPuff, f.dir));
      }
    } else if (f.action == kAirborne) {
      f.vy = kJumpVy;
      f.action = kSpinJump;
      f.time = world.tick;
      AddEvent(world, PassEvent::kSpinJump);
    } else if (f.action == kSlide && f.HasHeadRoom(world)) {
      f.vy = kJumpVy;
      f.action = kSpinJump;
      f.time = world.tick;
      AddEvent(world, PassEvent::kSpinJump);
    }
  }
  if (down != 0) {
    if (f.action == kWalking) {
      f.action = kSlide;
      f.time = world.tick;
      AddEvent(world, PassEvent::kSlide);
    } else if (f.action == kAirborne || f.action == kSpinJump) {
      f.action = kDrop;
      f.vx = 0.0f;
      f.vy = std::max(kDropMinVy, f.vy);
      AddEvent(world, PassEvent::kDrop);
    }
  }
  if (left != 0 && f.action != kSlide) {
    f.vx = -kWalkSpeed;
    f.dir = 0;
    if (f.touching[kTouchDown] != 0) {
      TSprite::Create(world, Trunc(f.x + 2.0f), Trunc(f.y - 7.0f), EffectKind(Role::kPuff, f.dir));
    }
  }
  if (right != 0 && f.action != kSlide) {
    f.vx = kWalkSpeed;
    f.dir = 1;
    if (f.touching[kTouchDown] != 0) {
      TSprite::Create(world, Trunc(f.x - 10.0f), Trunc(f.y - 7.0f), EffectKind(Role::kPuff, f.dir));
    }
  }
}

// A figure that no key can save any more (stuck in a wall, lost in a closed room) is given up
// like one that meets a hazard: a life goes and the next figure may spawn.
void GiveUp(World& world, TPlayer& f, int giveup) {
  if (giveup != 0 && f.action >= kWalking && f.action <= kSlide) f.Die(world);
}

}  // namespace

int Update(World& world, int up, int down, int left, int right, int giveup) {
  world.vislog.writes.clear();  // it holds this tick's changes only
  AdvanceLayerTimers(world);
  if (world.gamestate == kWaiting) WaitForSpawn(world, up, left, right);
  if (world.gamestate == kPlaying) {
    // Playing always has a controlled figure; the test only guards a world built by hand.
    if (const std::shared_ptr<TPlayer> figure = world.player) {
      FollowFigure(world, *figure);
      SteerFigure(world, *figure, up, down, left, right);
      GiveUp(world, *figure, giveup);
    }
  } else if (world.gamestate == kLevelDone) {
    if (right != 0 || left != 0) world.gamestate = kLoadNext;
  } else if (world.gamestate == kGameOver) {
    if (up != 0) world.gamestate = kNewGame;
  }
  TPlayer::Update(world);
  world.tick = WrapAdd(world.tick, 1);
  return 0;
}

}  // namespace wander::Engine
