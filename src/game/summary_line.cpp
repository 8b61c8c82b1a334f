// SPDX-License-Identifier: MIT
#include "game/summary_line.h"

#include <cstdio>

namespace wander {

// Turns the pass count and world counters into one line of key=value pairs, and separately writes
// such a line over a file's old contents.
std::string SummaryLine(std::int64_t passes, const World& w) {
  return "passes=" + std::to_string(passes) + " tick=" + std::to_string(w.tick) +
         " gamestate=" + std::to_string(w.gamestate) + " level=" + std::to_string(w.level) +
         " levelcount=" + std::to_string(w.levelcount) + " lives=" + std::to_string(w.lives) +
         " coins=" + std::to_string(w.coins);
}

void WriteSummaryLine(const std::string& path, const std::string& line) {
  if (path.empty()) return;
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr || std::fprintf(file, "%s\n", line.c_str()) < 0) {
    std::fprintf(stderr, "%s: cannot write the summary\n", path.c_str());
  }
  // Null after a failed open, which fclose must not get; a failed write still leaves a file to
  // close.
  if (file != nullptr) std::fclose(file);
}

}  // namespace wander
