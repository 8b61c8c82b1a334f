// SPDX-License-Identifier: MIT
#pragma once
// One of the App's modes: play, the pause, and (drawn outside the engine's passes, so that its
// frames stay its own) the title and the menus. The App runs one mode a pass.
#include "platform/canvas.h"
#include "platform/platform.h"

namespace wander {

class Mode {
 public:
  virtual ~Mode() = default;
  // One pass of the App while this mode shows, with what the player did; returns the picture
  // to present.
  virtual const Canvas& Pass(const PassInput& input) = 0;
};

}  // namespace wander
