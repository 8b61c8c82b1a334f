// SPDX-License-Identifier: MIT
#pragma once
// `wander-level verify LEVEL SOLUTION`: plays a key script on one level through the game's own
// passes and says whether, and at which pass, the level is finished.
#include <cstdint>
#include <functional>
#include <string>

#include "commands.h"
#include "game/headless_run.h"
#include "game/input_script.h"

namespace wander::level_tool {

// verify LEVEL SOLUTION. Exit status 0 when the script reaches the exit, 1 when it does not
// (or a file is refused: the message says which).
int Verify(const Args& args);

// Runs `play` on a new game of the level (a text or a level file) alone, before its first pass,
// with the keys of `script`.
void PlayLevelAlone(const std::string& level_path, InputScript script,
                    const std::function<void(HeadlessRun&)>& play);
// The pass at which `script` finishes the level, or -1 when it does not.
std::int64_t FinishPass(const std::string& level_path, InputScript script);

}  // namespace wander::level_tool
