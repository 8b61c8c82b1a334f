#pragma once
// `wander-level verify LEVEL SOLUTION`: plays a key script on one level through the game's own
// passes and says whether, and at which pass, the level is finished.
#include "commands.h"

namespace wander::level_tool {

// verify LEVEL SOLUTION. Exit status 0 when the script reaches the exit, 1 when it does not
// (or a file is refused: the message says which).
int Verify(const Args& args);

}  // namespace wander::level_tool
