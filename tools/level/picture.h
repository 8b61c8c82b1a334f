// SPDX-License-Identifier: MIT
#pragma once
// `wander-level picture LEVEL GFX.png OUT.png`: the whole map of a level as one picture, drawn
// cell by cell with the game's own tile drawing, as it looks when the level has just loaded.
#include "commands.h"

namespace wander::level_tool {

int Picture(const Args& args);

}  // namespace wander::level_tool
