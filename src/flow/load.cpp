// SPDX-License-Identifier: MIT
// Loading a level into play: the whole file is read and checked before the world changes.
#include "flow/engine.h"
#include "level/level_file.h"

namespace wander::Engine {

int Load(World& world, std::span<const std::uint8_t> bytes, const std::string& name) {
  InstallLevel(world, ParseLevel(bytes, name));
  ScrollToStart(world);
  return 0;
}

}  // namespace wander::Engine
