// Loading a level into play: the whole file is read and checked before the world changes.
#include "flow/engine.h"
#include "level/level_file.h"
#include "platform/files.h"

namespace wander::Engine {

int Load(World& world, const std::string& path) {
  InstallLevel(world, ReadLevel(NativePath(path)));
  ScrollToStart(world);
  return 0;
}

}  // namespace wander::Engine
