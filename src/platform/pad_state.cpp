// SPDX-License-Identifier: MIT
#include "platform/pad_state.h"

namespace wander {
namespace {

// Turns raw button and stick events into control presses by comparing a pad's state before and
// after each event. Button and Axis update the pad's entry, and NewlyHeld asks Holds about both
// states, so the mapping from buttons to controls lives in one place.
std::uint32_t Bit(PadButton b) { return 1u << static_cast<unsigned>(b); }

// The direction of one axis after a new reading: pushed past kPushed, let go below kReleased,
// and in between it stays as it was.
int Direction(int was, int value) {
  // With thresholds of 16000 and 8000, a reading of 12000 keeps +1 after a push but stays 0 from
  // rest.
  if (value >= PadState::kPushed) return 1;
  if (value <= -PadState::kPushed) return -1;
  if (value > -PadState::kReleased && value < PadState::kReleased) return 0;
  return was;
}

}  // namespace

bool PadState::Holds(const Pad& pad, Control control) {
  auto button = [&](PadButton b) { return (pad.buttons & Bit(b)) != 0; };
  switch (control) {
    case Control::Left: return button(PadButton::DpadLeft) || pad.stick_x < 0;
    case Control::Right: return button(PadButton::DpadRight) || pad.stick_x > 0;
    case Control::Up:
      // Negative stick_y is up, so the signs here are the reverse of a y axis that grows upwards.
      return button(PadButton::DpadUp) || button(PadButton::South) || pad.stick_y < 0;
    case Control::Down:
      return button(PadButton::DpadDown) || button(PadButton::East) || pad.stick_y > 0;
    case Control::GiveUp: return button(PadButton::North) || button(PadButton::West);
    case Control::Pause: return button(PadButton::Start);
    case Control::Quit: return button(PadButton::Back);
    case Control::NextLevel: return button(PadButton::RightShoulder);
    case Control::PreviousLevel: return button(PadButton::LeftShoulder);
    case Control::Fullscreen:
    case Control::Mute: return false;
  }
  return false;
}

std::optional<Control> PadState::NewlyHeld(const Pad& before, const Pad& after) {
  // Pressing the D-pad left while the stick already points left yields nothing, because the
  // control was held before. When several controls change together, the first in kAllControls
  // wins.
  for (Control control : kAllControls) {
    if (Holds(after, control) && !Holds(before, control)) return control;
  }
  return std::nullopt;
}

std::optional<Control> PadState::Button(std::int32_t pad, PadButton button, bool down) {
  Pad& state = pads_[pad];
  // A copy, since `state` refers to the stored entry and is changed below. An id not seen before
  // starts with nothing held.
  const Pad before = state;
  if (down) {
    state.buttons |= Bit(button);
  } else {
    state.buttons &= ~Bit(button);
  }
  return NewlyHeld(before, state);
}

std::optional<Control> PadState::Axis(std::int32_t pad, PadAxis axis, int value) {
  Pad& state = pads_[pad];
  const Pad before = state;
  int& direction = axis == PadAxis::LeftX ? state.stick_x : state.stick_y;
  direction = Direction(direction, value);
  return NewlyHeld(before, state);
}

// If the same id comes back, it starts from an empty state.
void PadState::Removed(std::int32_t pad) { pads_.erase(pad); }

bool PadState::Held(Control control) const {
  for (const auto& [id, pad] : pads_) {
    if (Holds(pad, control)) return true;
  }
  return false;
}

}  // namespace wander
