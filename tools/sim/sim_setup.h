// SPDX-License-Identifier: MIT
#pragma once
// What wander-sim's App is made with: the game folder, the key script as its replay (played for
// as many passes as the command line says), no player's files, and every sound file required.
#include <memory>

#include "game/app_setup.h"
#include "level/folder_store.h"
#include "sim_options.h"

namespace wander::sim {

AppSetup SetupOf(const Options& options, std::shared_ptr<const FolderStore> store,
                 InputScript script);

}  // namespace wander::sim
