// SPDX-License-Identifier: MIT
#pragma once
// What the screens around play read in a pass, whatever the device: the keyboard's arrows and
// W A S D, Enter and Space, Backspace and Escape; a pad's D-pad and stick, south (A) and east
// (B); the mouse or a tap on the page as a pointer in picture pixels.
#include <optional>
#include <string>
#include <utility>

namespace wander {

struct MenuInput {
  int up = 0, down = 0, left = 0, right = 0;
  int enter = 0, back = 0;
  // Where the pointer is now, in picture pixels, if it is over the picture; and how many times
  // it was clicked (or the picture tapped) there since the last pass.
  std::optional<std::pair<int, int>> pointer;
  int clicks = 0;
  // The name of the first key pressed in the pass (the settings' key names), for rebinding.
  std::string key;
};

}  // namespace wander
