// SPDX-License-Identifier: MIT
// Skipping bodies at rest, exactly: the tick runs whenever anything it reads may have changed.
#include "player/rest.h"

#include "player/player.h"
#include "world.h"

namespace wander {

Motion Motion::Of(const TPlayer& f) {
  return {f.time, f.dir, f.action, f.x, f.y, f.vx, f.vy, f.touching};
}

WorldMarks WorldMarks::Of(const World& world) {
  return {CellChanges(world), world.spritesmade, world.lives, world.coins, world.gamestate};
}

int TPlayer::UpdateOne(World& world) {
  // Nothing it could meet has changed, and it lies as that tick left it (a test or a tool
  // may have moved it since).
  if (rest.valid && rest.cells == CellChanges(world) && rest.motion == Motion::Of(*this)) {
    return 0;
  }
  const Motion before = Motion::Of(*this);
  const WorldMarks marks = WorldMarks::Of(world);
  met_animated = false;
  Move(world);
  rest.motion = Motion::Of(*this);
  rest.cells = marks.cells;
  rest.valid = !met_animated && rest.motion == before && WorldMarks::Of(world) == marks;
  return 0;
}

}  // namespace wander
