// SPDX-License-Identifier: MIT
#pragma once
// Rebinding a control to one key, as the options screen does it: the new key replaces the
// control's keys, and a key that another control already has is refused, naming that control.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/settings.h"
#include "platform/controls.h"

namespace wander {

// The controls a player may rebind; Escape (quit, and back in the menus) and the level keys
// stay as they are.
inline constexpr std::array<Control, 8> kRebindable = {
    Control::Left,   Control::Right, Control::Up,   Control::Down,
    Control::GiveUp, Control::Pause, Control::Mute, Control::Fullscreen};

// The control's name as the options screen prints it ("Give up").
std::string_view ControlLabel(Control control);

// The control a key is bound to, if any; key names match whatever their case ("w" is "W").
std::optional<Control> ControlOfKey(const Settings& settings, std::string_view key);

// Binds `control` to `key` alone; refused (nothing changes) when another control has the key,
// and that control is returned.
std::optional<Control> Rebind(Settings& settings, Control control, const std::string& key);

}  // namespace wander
