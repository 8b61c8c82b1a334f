// SPDX-License-Identifier: MIT
#pragma once
// The one line that sums up where a run ended, alike from wander-sim and the window.
#include <cstdint>
#include <string>

#include "world.h"

namespace wander {

// "passes=P tick=T gamestate=S level=L levelcount=C lives=N coins=K", without a newline.
std::string SummaryLine(std::int64_t passes, const World& world);
// Writes the line into the file at `path` (WANDER_SUMMARY_LOG); nothing for an empty path. A
// failure is one line on standard error.
void WriteSummaryLine(const std::string& path, const std::string& line);

}  // namespace wander
