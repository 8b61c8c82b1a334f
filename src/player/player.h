// SPDX-License-Identifier: MIT
#pragma once
// The walking figure: its record, creation, dying, collision and movement.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "player/rest.h"

namespace wander {

struct World;
struct TTile;

enum Action : std::int32_t {
  kFinished = -1,
  kWalking = 0,
  kAirborne = 1,
  kSpinJump = 2,
  kDrop = 3,
  kSlide = 4,
  kDying = 5,
  kDead = 6,
};

// The sides of `touching`: which way a move of this tick was blocked.
enum Touch : std::size_t {
  kTouchLeft = 0,
  kTouchRight = 1,
  kTouchUp = 2,
  kTouchDown = 3,
};

// A front tile that a probe met, with its cell.
struct TouchedTile {
  TTile* tile = nullptr;
  std::int32_t column = 0;
  std::int32_t row = 0;
  bool operator==(const TouchedTile& other) const { return tile == other.tile; }
};

struct TPlayer {
  std::int32_t time = 0;
  std::int32_t dir = 0;     // 1 right, 0 left
  std::int32_t action = 0;  // an Action
  float x = 0.0f;           // horizontal centre, level pixels
  float y = 0.0f;           // foot line, level pixels
  float vx = 0.0f;
  float vy = 0.0f;
  std::array<std::int32_t, 4> touching{};  // blocked moving left, right, up, down: a Touch
  // The front tiles met in the current tick, in order of first contact. Kept between ticks only
  // so that its storage is reused: no allocation per tick once it has grown.
  std::vector<TouchedTile> touched;
  // Set by the probes when they meet a tile whose picture moves with the tick.
  bool met_animated = false;
  Rest rest;  // how the last tick ended, to skip a body at rest (player/rest.h)

  // Makes a figure at (x, y) with speed d, appends it to world.players and returns it.
  static std::shared_ptr<TPlayer> Create(World& world, std::int32_t x, std::int32_t y,
                                         std::int32_t d);
  // One tick of movement for every figure of world.players.
  static int Update(World& world);

  // One tick of this figure; skipped, exactly, for a body at rest.
  int UpdateOne(World& world);
  // The tick itself.
  int Move(World& world);
  int Die(World& world);
  // Tests the figure at a trial position with the probe set of its action; adds the front
  // tiles met to `tiles` (each once).
  int Collide(World& world, float px, float py, std::vector<TouchedTile>& tiles);
  // Tests the back cell of (x0, y0) and the front cell of (x1, y1); hands back the front tile.
  int CollidePoints(World& world, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                    std::int32_t y1, TouchedTile& tile);
  // Whether a sliding figure may stand up or jump: (x - 4, y - 8) and (x + 4, y - 8) are free in
  // both grids (the second is not probed when the first is blocked).
  bool HasHeadRoom(World& world);
};

}  // namespace wander
