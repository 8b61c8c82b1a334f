// SPDX-License-Identifier: MIT
#pragma once
// The explorer's search: which key scripts a level allows, found with the game's own passes.
//
// A state is the world between two passes. States that look alike to a player (the figure in
// the same cell of `cell_width` x 8 pixels, with the same action, facing and motion, the same
// layers on and the same things collected) count as one, and only the earliest pass at which one is
// reached is kept. From each state every key (none, Up, Down, Left, Right, give-up) is tried, and
// the passes run on without keys until the state changes. States are taken in the order of their
// pass, so the first finish that no open state can beat is the fastest this search can find.
#include <cstdint>
#include <string>
#include <vector>

#include "world.h"

namespace wander::level_tool {

struct ExploreLimits {
  std::int64_t passes = 4'000'000;  // game passes run in all by the search
  double seconds = 60.0;            // and the wall-clock time it may take
  std::int64_t horizon = 20'000;    // no state later than this pass is taken
  // Narrow cells find what needs a press at the very pixel; wide ones merge more states, and
  // so reach further within the budget.
  float cell_width = 4.0f;
  // Short cells find what needs a press at the very height (a climb up a wall).
  float cell_height = 8.0f;
};

// One press of the script that reaches a state: the pass and its keys ("U", "X", ...).
struct Press {
  std::int64_t pass;
  std::string keys;
};

// A way into a state from which the figure can no longer reach the exit, yet lives on unless it
// is given up (or climbs out of the map): one per cell where figures enter such states.
struct DeadEnd {
  std::int32_t column, row;  // the cell (8x8) of the figure's feet as it enters
  std::int64_t entries;      // how many searched states enter here
  std::int64_t pass;         // the earliest of them
  std::int32_t state;        // the search's own number of that state
  std::vector<Press> script;
};

// Figures that fell out of the map, by where: past the left side, through the floor, past the
// right side.
enum class LostWhere { kLeft, kFloor, kRight };
struct LostFigure {
  LostWhere where;
  std::int32_t first_column, last_column;  // the cell columns in which they were below the map
  std::int32_t column, row;                // the first one's feet cell as it died (below the map)
  std::int64_t count;
  std::int64_t pass;  // the earliest pass in which one died
  std::vector<Press> script;
};

// Figures pressed into solid ground (a climb into a ceiling or through a wall, by drops and
// jumps against it), by the solid cell they first entered.
struct Climb {
  std::int32_t column, row;
  std::int64_t count;  // how many searched states enter it
  std::int64_t pass;   // the earliest of them
  std::vector<Press> script;
};

struct ExploreResult {
  std::int64_t states = 0;
  std::int64_t passes_run = 0;
  double seconds = 0.0;
  bool complete = false;          // every state was taken: nothing was cut by the limits
  std::int64_t finish_pass = -1;  // the fastest finish found, or -1
  std::vector<Press> finish_script;
  std::int32_t finish_column = -1, finish_row = -1;  // the cell of the figure's feet there
  std::vector<DeadEnd> dead_ends;  // traps: alive, cannot reach the exit, never dies by itself
  std::vector<LostFigure> lost;    // at most one per LostWhere, in that order
  std::vector<Climb> climbs;       // by the cell entered, earliest first
};

// Searches from `world`, which must be a new game of the level, right before its first pass.
// The world is left in some state of the search.
ExploreResult Explore(World& world, const ExploreLimits& limits);

}  // namespace wander::level_tool
