#pragma once
// `wander-level verify LEVEL SOLUTION`: plays a key script on one level through the game's own
// passes and says whether, and at which pass, the level is finished.
#include <string>
#include <vector>

namespace wander::level_tool {

// Exit status: 0 when the script reaches the exit, 1 when it does not, 2 for a bad command
// line or a file that cannot be read.
int Verify(const std::vector<std::string>& args);

}  // namespace wander::level_tool
