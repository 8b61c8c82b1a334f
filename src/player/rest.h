// SPDX-License-Identifier: MIT
#pragma once
// A body at rest: a figure whose last tick left it exactly as it was, changed nothing in the
// world and met no tile whose picture moves with the tick. Its next tick would do the same
// again as long as no layer is switched and no front tile's vis changes (CellChanges), so it
// is skipped: 500 bodies lying on a floor cost nearly nothing. Only the dead lie still (every
// other action moves, turns or counts time), so this is their case.
#include <array>
#include <cstdint>

namespace wander {

struct TPlayer;
struct World;

// What a figure's tick reads and writes of the figure itself.
struct Motion {
  std::int32_t time = 0, dir = 0, action = 0;
  float x = 0.0f, y = 0.0f, vx = 0.0f, vy = 0.0f;
  std::array<std::int32_t, 4> touching{};

  static Motion Of(const TPlayer& figure);
  // Bit for bit (a NaN never equals, so it never rests).
  bool operator==(const Motion&) const = default;
};

// What the world's counters say of one tick: a tick that moved none of them changed nothing
// that another figure, the frame or the state machine could see.
struct WorldMarks {
  std::uint64_t cells = 0, sprites = 0;
  std::int32_t lives = 0, coins = 0, gamestate = 0;

  static WorldMarks Of(const World& world);
  bool operator==(const WorldMarks&) const = default;
};

struct Rest {
  bool valid = false;
  std::uint64_t cells = 0;  // CellChanges when the resting tick ran
  Motion motion;            // the figure as that tick left it (and found it)
};

}  // namespace wander
