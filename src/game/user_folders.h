// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace wander {

// Reads one environment variable; empty when it is not set.
using EnvLookup = std::function<std::string(const char*)>;

// The path of a file of ours in one of the user's XDG folders: `$VARIABLE/wander/FILE` when
// VARIABLE holds an absolute path (XDG's rules ignore a relative one), else
// `$HOME/HOME_FOLDER/wander/FILE`; empty when neither is set, or when WANDER_NO_CONFIG=1 asks the
// game to read and write no file of the user's.
std::string UserFilePath(const EnvLookup& env, const char* variable, const char* home_folder,
                         const char* file);

}  // namespace wander
