// SPDX-License-Identifier: MIT
#pragma once
// The mouse or a finger on the page's picture, for the screens around play: where it is, in
// picture pixels (0..199, 0..149), and the clicks or taps on the picture since the last time
// they were taken. The page's script turns the browser's pointer events into picture pixels
// (web/index.html), whatever the picture's size on the screen.
#include <optional>
#include <utility>

namespace wander::web {

class WebPointer {
 public:
  // Where the pointer is over the picture; nothing when it is elsewhere.
  std::optional<std::pair<int, int>> Position() const;
  // The clicks and taps on the picture since the last call.
  int TakeClicks();
};

}  // namespace wander::web
