// SPDX-License-Identifier: MIT
#include "game/pause_mode.h"

#include "render/pause_picture.h"

namespace wander {

// Copies the last frame, then draws the pause over it for Pass to return.
void PauseMode::Begin(const Canvas& last) {
  *picture_ = last;
  render::DrawPaused(*picture_, go_on_key_, quit_key_);
}

}  // namespace wander
