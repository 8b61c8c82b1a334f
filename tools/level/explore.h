// SPDX-License-Identifier: MIT
#pragma once
// `wander-level explore LEVEL [SOLUTION] [--passes N] [--seconds S] [--known FILE]`: searches
// the key scripts the level allows and reports the fastest finish, dead ends and figures lost
// off the map; with a SOLUTION, whether a finish more than 20% faster exists.
#include "commands.h"

namespace wander::level_tool {

// Exit status 0 when nothing is found beyond the findings listed in the --known file, 1 when
// something is (or a file is refused), 2 for a bad command line.
int Explore(const Args& args);

}  // namespace wander::level_tool
