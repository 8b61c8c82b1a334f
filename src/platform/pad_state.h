// SPDX-License-Identifier: MIT
#pragma once
// The gamepads' bookkeeping, free of any input library: the adapter feeds it button and stick
// events per pad, and it tells which of them are presses of a control. A press is a change
// from not held to held of a control on one pad: the D-pad and the stick both steer, and a
// direction held by either counts once. The stick has a dead zone with hysteresis, so one
// push is one press however it wobbles.
#include <cstdint>
#include <map>
#include <optional>

#include "platform/controls.h"

namespace wander {

enum class PadButton {
  South,
  East,
  West,
  North,
  Back,
  Start,
  DpadLeft,
  DpadRight,
  DpadUp,
  DpadDown,
  LeftShoulder,
  RightShoulder
};
enum class PadAxis { LeftX, LeftY };

class PadState {
 public:
  // A stick counts as pushed past kPushed and as let go again below kReleased (of 32767).
  static constexpr int kPushed = 16000;
  static constexpr int kReleased = 8000;

  // Each returns the control that was pressed, if any. `pad` is any id that tells pads apart.
  std::optional<Control> Button(std::int32_t pad, PadButton button, bool down);
  std::optional<Control> Axis(std::int32_t pad, PadAxis axis, int value);
  // A pad went away: whatever it held is let go.
  void Removed(std::int32_t pad);

  // Whether any pad holds the control (Back held quits).
  bool Held(Control control) const;

 private:
  struct Pad {
    std::uint32_t buttons = 0;     // bits by PadButton
    int stick_x = 0, stick_y = 0;  // -1, 0 or +1 per axis, after the hysteresis
  };
  static bool Holds(const Pad& pad, Control control);
  // The controls that `after` holds and `before` did not: at most one for one event.
  static std::optional<Control> NewlyHeld(const Pad& before, const Pad& after);

  std::map<std::int32_t, Pad> pads_;
};

}  // namespace wander
