// SPDX-License-Identifier: MIT
#pragma once
// Choosing where a new game starts: on the waiting screen of a new game's first level, before
// any figure is spawned, "next level" and "previous level" (PageDown and PageUp) step the level
// through 1 .. `reach`, each step reloading it as a new game would (10 lives, 0 coins).
#include <cstdint>

#include "world.h"

namespace wander {

class LevelSelect {
 public:
  // `reach`: the highest level that may be chosen (the furthest done + 1); at least 1.
  explicit LevelSelect(std::int32_t reach) : reach_(reach < 1 ? 1 : reach) {}

  // Before a pass: applies the pass's presses, restarting the game at the chosen level (its
  // load is then the pass's own). Presses outside the choice do nothing.
  void BeforePass(World& world, int next, int previous);
  // After a pass: a spawn or anything but waiting ends the choice until the next new game.
  void AfterPass(const World& world);

 private:
  std::int32_t reach_;
  bool open_ = true;  // a run begins with a new game
};

}  // namespace wander
