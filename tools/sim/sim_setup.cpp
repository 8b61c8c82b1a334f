// SPDX-License-Identifier: MIT
#include "sim_setup.h"

#include <cstdio>

#include "platform/png.h"

namespace wander::sim {

// Translates the command line's options into the setup the App is built from, taking over the
// script as its replay.
AppSetup SetupOf(const Options& options, std::shared_ptr<const FolderStore> store,
                 InputScript script) {
  AppSetup setup;
  setup.levels = store;
  if (!options.shots.empty()) {
    // Set only when a picture is wanted, so other runs do without this image loader. It captures
    // store by value, which keeps the folder store alive as long as the callback exists.
    setup.images = [store] {
      return CutGameCells(DecodeGfx(store->ReadGfx(), store->GfxName()), store->GfxName());
    };
  }
  setup.folder_name = store->MapsName();
  setup.level_list_name = store->MapsName();
  setup.replay = std::move(script);
  setup.replay_name = options.input;
  setup.end_with_replay = false;
  setup.draw = options.draw;
  setup.sound_files = AppSound::Files::kRequired;
  setup.music = options.music;
  setup.keep_progress = false;
  setup.warn = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  return setup;
}

}  // namespace wander::sim
