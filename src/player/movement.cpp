// SPDX-License-Identifier: MIT
// One tick of a figure: gravity, the move in sub-steps against the grids, the tile effects,
// walls, leaving and reaching the ground, and the end of a slide.
#include <algorithm>
#include <cmath>

#include "level/tile_kinds.h"
#include "player/player.h"
#include "player/tile_effects.h"
#include "player/trunc.h"
#include "player/tuning.h"
#include "world.h"

namespace wander {
namespace {

using namespace tuning;

// Effect sprites of the movement; positions are float expressions of the figure, cut to ints.
void WallBumpEffect(World& world, const TPlayer& f) {
  const float dir = static_cast<float>(f.dir);
  TSprite::Create(world, Trunc((f.x - 3.0f) - dir), Trunc(f.y - 7.0f),
                  EffectKind(Role::kBump, f.dir));
}
void LandingEffect(World& world, const TPlayer& f) {
  const float dir = static_cast<float>(f.dir);
  TSprite::Create(world, Trunc((f.x - 1.0f) - 5.0f * dir), Trunc(f.y - 7.0f),
                  EffectKind(Role::kLanding, f.dir));
}
void SlideTrailEffect(World& world, const TPlayer& f) {
  const float dir = static_cast<float>(f.dir);
  TSprite::Create(world, Trunc((f.x + 6.0f) - 20.0f * dir), Trunc(f.y - 7.0f),
                  EffectKind(Role::kPuff, f.dir));
}

// The foot line below which a figure has left the map for good, in single precision.
float FallOutLine(const World& world) {
  return static_cast<float>(std::int64_t{8} * world.maph + kFallOutDepth);
}

}  // namespace

bool TPlayer::HasHeadRoom(World& world) {
  TouchedTile unused;  // what these probes meet has no effect
  const std::int32_t top = Trunc(y - kHeadRoomDy);
  const std::int32_t left = Trunc(x - kHeadRoomDx);
  if (CollidePoints(world, left, top, left, top, unused) != 0) return false;
  const std::int32_t right = Trunc(x + kHeadRoomDx);
  return CollidePoints(world, right, top, right, top, unused) == 0;
}

int TPlayer::Move(World& world) {
  if (action == kFinished) return 0;
  const std::int32_t y0 = Trunc(y);

  vy = vy + kGravity;
  vy = std::min(vy, kMaxFallSpeed);

  // Sub-steps of at most one pixel on each axis.
  const float fastest = std::max(std::fabs(vx), std::fabs(vy));
  const std::int32_t n = Trunc(std::ceil(fastest));
  if (n == 0) return 0;  // at rest: even the touching flags stay as they were

  touching = {0, 0, 0, 0};
  touched.clear();
  float dx = vx / static_cast<float>(n);
  float dy = vy / static_cast<float>(n);
  for (std::int32_t step = 0; step < n; ++step) {
    float nx = x + dx;
    if (Collide(world, nx, y, touched) != 0) {
      touching[vx > 0.0f ? kTouchRight : kTouchLeft] = 1;
      nx = x;
      vx = 0.0f;
      dx = 0.0f;
    }
    float ny = y + dy;
    if (Collide(world, nx, ny, touched) != 0) {
      touching[dy > 0.0f ? kTouchDown : kTouchUp] = 1;
      ny = y;
      vy = kRestingVy;
      dy = 0.0f;
    }
    x = nx;
    y = ny;
  }

  ApplyTileEffects(world, *this, touched);

  // Outside the grids nothing is solid, so a figure below the map would fall for ever.
  if (action >= kWalking && action <= kSlide && y > FallOutLine(world)) Die(world);

  // Walkers, spinners and sliders turn at walls; a slide jumps off it.
  if (action == kWalking || action == kSpinJump || action == kSlide) {
    if (touching[kTouchLeft] != 0 || touching[kTouchRight] != 0) {
      dir = 1 - dir;
      if (action == kSlide) {
        vy = kJumpVy;
        action = kSpinJump;
        AddEvent(world, PassEvent::kSpinJump);
      }
      WallBumpEffect(world, *this);
      AddEvent(world, PassEvent::kWallBump);
    }
    if (dir == 1) {
      vx = kWalkSpeed;
    } else {
      dir = 0;
      vx = -kWalkSpeed;
    }
  }

  if (action == kWalking) time = world.tick;

  // Measured from where the tick began, not from the last sub-step.
  if ((action == kWalking || action == kSlide) && touching[kTouchDown] == 0 &&
      std::fabs(y - static_cast<float>(y0)) > kLeaveGroundDrop) {
    // Walking off the ground rising, as after a slide's jump off a wall, is a jump.
    if (action == kWalking && (vy < 0.0f || touching[kTouchUp] != 0)) {
      AddEvent(world, PassEvent::kJump);
    }
    action = kAirborne;
  }

  if ((action == kAirborne || action == kSpinJump || action == kDrop || action == kDying) &&
      touching[kTouchDown] == 1) {
    if (action == kDying) {
      action = kDead;
      vx = 0.0f;
    } else {
      action = kWalking;
    }
    // The new body may overlap the ground: lift it out by whole pixels. What these probes meet
    // has no effect, so the list is only scratch now.
    for (int i = 0; i < kMaxPushUps; ++i) {
      touched.clear();
      if (Collide(world, x, y, touched) == 0) break;
      y = y - kPushUp;
    }
    LandingEffect(world, *this);
    AddEvent(world, {.what = PassEvent::kLanding, .body = action == kDead});
  }

  if (action == kSlide) {
    if (world.tick >= WrapAdd(time, kMinSlideTicks) && HasHeadRoom(world)) {
      action = kWalking;
    }
    // The trail is laid even in the tick that has just ended the slide.
    const auto since = static_cast<std::int32_t>(static_cast<std::uint32_t>(world.tick) -
                                                 static_cast<std::uint32_t>(time));
    if (since % kSlideTrailPeriod == 0) SlideTrailEffect(world, *this);
  }
  touched.clear();
  return 0;
}

}  // namespace wander
