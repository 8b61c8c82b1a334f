// SPDX-License-Identifier: MIT
#include "game/summary_line.h"

namespace wander {

std::string SummaryLine(std::int64_t passes, const World& w) {
  return "passes=" + std::to_string(passes) + " tick=" + std::to_string(w.tick) +
         " gamestate=" + std::to_string(w.gamestate) + " level=" + std::to_string(w.level) +
         " levelcount=" + std::to_string(w.levelcount) + " lives=" + std::to_string(w.lives) +
         " coins=" + std::to_string(w.coins);
}

}  // namespace wander
