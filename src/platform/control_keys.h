// SPDX-License-Identifier: MIT
#pragma once
// The game's key that a control stands for, where it has one (Pause and Fullscreen have none):
// a key bound to a control, or a pad's press of it, counts as a press of that key.
#include <optional>

#include "platform/controls.h"
#include "platform/input.h"

namespace wander {

constexpr std::optional<Key> GameKeyOf(Control control) {
  switch (control) {
    case Control::Left: return Key::Left;
    case Control::Right: return Key::Right;
    case Control::Up: return Key::Up;
    case Control::Down: return Key::Down;
    case Control::GiveUp: return Key::GiveUp;
    case Control::Quit: return Key::Escape;
    case Control::Mute: return Key::Mute;
    case Control::NextLevel: return Key::PageDown;
    case Control::PreviousLevel: return Key::PageUp;
    default: return std::nullopt;
  }
}

}  // namespace wander
