// SPDX-License-Identifier: MIT
#pragma once
// The page's gamepads through the browser's Gamepad API, read once a pass, with the desktop
// pad's mapping (PadState): the D-pad and the left stick steer, south jumps, east drops, west
// and north give up, start pauses, the shoulders choose the level, back held quits. A browser
// shows a page its pads only after a "gamepadconnected" event; until then nothing is read.
#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/controls.h"
#include "platform/pad_state.h"

namespace wander {

class WebPads {
 public:
  WebPads();  // starts listening for pads
  ~WebPads();
  WebPads(const WebPads&) = delete;
  WebPads& operator=(const WebPads&) = delete;

  // Reads every pad and calls `pressed` for each control newly pressed since the last read.
  void Read(const std::function<void(Control)>& pressed);
  bool Held(Control control) const { return state_.Held(control); }

  void Connected() { listening_ = true; }

 private:
  struct Seen {
    std::uint32_t buttons = 0;  // by PadButton
    int x = 0, y = 0;           // the left stick, -32767..32767
  };
  PadState state_;
  std::map<std::int32_t, Seen> seen_;  // by the pad's index
  bool listening_ = false;
};

}  // namespace wander
