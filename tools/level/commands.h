// SPDX-License-Identifier: MIT
#pragma once
// The subcommands of wander-level. Each returns the exit status.
#include <string>
#include <vector>

namespace wander::level_tool {

using Args = std::vector<std::string>;

int Build(const Args& args);  // build IN.txt OUT.dat
int Text(const Args& args);   // text IN.dat
int Check(const Args& args);  // check FILE...
int Tiled(const Args& args);  // tiled IN OUT.tmj [TILESET]

}  // namespace wander::level_tool
