// SPDX-License-Identifier: MIT
#pragma once
// The controls: what a player can do with a key or a pad button, whatever is bound to it.
#include <array>
#include <cstddef>
#include <string_view>

namespace wander {

// NextLevel and PreviousLevel are the level select, before a new game's first spawn.
enum class Control {
  Left,
  Right,
  Up,
  Down,
  GiveUp,
  Pause,
  Fullscreen,
  Quit,
  Mute,
  NextLevel,
  PreviousLevel
};

inline constexpr std::size_t kControlCount = 11;
inline constexpr std::array<Control, kControlCount> kAllControls = {
    Control::Left,   Control::Right,     Control::Up,           Control::Down,
    Control::GiveUp, Control::Pause,     Control::Fullscreen,   Control::Quit,
    Control::Mute,   Control::NextLevel, Control::PreviousLevel};

constexpr std::size_t Index(Control control) { return static_cast<std::size_t>(control); }

// The control's name in the settings file.
constexpr std::string_view ControlName(Control control) {
  constexpr std::array<std::string_view, kControlCount> names = {
      "left",       "right", "up",   "down",       "give_up",       "pause",
      "fullscreen", "quit",  "mute", "next_level", "previous_level"};
  return names[Index(control)];
}

}  // namespace wander
