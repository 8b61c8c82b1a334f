// SPDX-License-Identifier: MIT
#include "game/level_select.h"

#include <algorithm>

#include "game/pass.h"

namespace wander {

void LevelSelect::BeforePass(World& world, int next, int previous) {
  if (world.gamestate == kNewGame) open_ = true;  // game over's restart offers it again
  if (!open_ || next == previous) return;
  // The level the screen shows, or is about to load.
  std::int32_t current = 0;
  switch (world.gamestate) {
    case kNewGame: current = 1; break;
    case kLoadNext: current = world.level + 1; break;
    case kWaiting:
      if (!world.players.empty()) return;  // a figure was out
      current = world.level;
      break;
    default: return;
  }
  const std::int32_t top = std::min(reach_, world.levelcount);
  const std::int64_t wanted = std::int64_t{current} + next - previous;
  std::int32_t target = current;
  if (next > previous) {
    // Never up past the reach; a start beyond it (--level) only goes down.
    target = static_cast<std::int32_t>(std::min<std::int64_t>(wanted, std::max(current, top)));
  } else {
    target = static_cast<std::int32_t>(std::max<std::int64_t>(wanted, 1));
  }
  if (target == current) return;
  // A new game started at another level is a new game all the same.
  if (world.gamestate == kNewGame) AddEvent(world, PassEvent::kNewGame);
  StartGameAtLevel(world, target);
}

void LevelSelect::AfterPass(const World& world) {
  if (world.gamestate != kWaiting || !world.players.empty()) open_ = false;
}

}  // namespace wander
