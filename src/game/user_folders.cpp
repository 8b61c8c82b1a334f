// SPDX-License-Identifier: MIT
#include "game/user_folders.h"

namespace wander {

// Builds the path by joining text alone, touching no disk: the opt-out is tested first, then the
// named variable, then HOME.
std::string UserFilePath(const EnvLookup& env, const char* variable, const char* home_folder,
                         const char* file) {
  if (env("WANDER_NO_CONFIG") == "1") return "";
  const std::string xdg = env(variable);
  if (!xdg.empty() && xdg[0] == '/') return xdg + "/wander/" + file;
  const std::string home = env("HOME");
  if (!home.empty()) return home + "/" + home_folder + "/wander/" + file;
  return "";
}

}  // namespace wander
