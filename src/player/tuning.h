// SPDX-License-Identifier: MIT
#pragma once
// The figure's movement, in one place: speeds in pixels per tick, durations in ticks. Every
// constant is a float where it meets a position or a speed, so that all figure arithmetic stays
// in single precision and every machine computes the same run.
#include <cstdint>

namespace wander::tuning {

inline constexpr float kGravity = 0.1f;          // added to vy every tick
inline constexpr float kMaxFallSpeed = 2.5f;     // vy never exceeds it after gravity
inline constexpr float kRestingVy = 0.1f;        // vy after a vertical block
inline constexpr float kWalkSpeed = 1.0f;        // |vx| while walking
inline constexpr float kJumpVy = -2.0f;          // every jump, by key or from a slide at a wall
inline constexpr float kDropMinVy = 1.0f;        // a drop falls at least this fast
inline constexpr float kDeathHop = 1.0f;         // subtracted from vy when a figure dies
inline constexpr float kLeaveGroundDrop = 1.0f;  // vertical distance that makes a walker airborne
inline constexpr float kPushUp = 1.0f;           // one push-up out of the ground on landing
inline constexpr int kMaxPushUps = 4;
inline constexpr std::int32_t kMinSlideTicks = 30;
inline constexpr std::int32_t kSlideTrailPeriod = 7;
inline constexpr std::int32_t kRespawnDelay = 18;  // ticks from a death to the next spawn
inline constexpr std::int32_t kCoinsForLife = 100;
// A figure whose foot line is this far below the map's bottom edge is wholly out of sight (its
// picture is 16 pixels tall) and can never come back: it dies.
inline constexpr std::int64_t kFallOutDepth = 16;

// Head room a sliding figure needs to stand up or jump: both points free, 8 pixels up.
inline constexpr float kHeadRoomDx = 4.0f;
inline constexpr float kHeadRoomDy = 8.0f;

}  // namespace wander::tuning
