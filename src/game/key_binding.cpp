// SPDX-License-Identifier: MIT
#include "game/key_binding.h"

#include <algorithm>
#include <cctype>

namespace wander {
namespace {

// Looks up which control holds a key and gives a control a new one, comparing key names without
// regard to case. Rebind asks ControlOfKey first, so a key held by another control leaves the
// settings untouched.
bool SameKey(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// The labels are picked by Index(control), so their order must follow it.
std::string_view ControlLabel(Control control) {
  constexpr std::array<std::string_view, kControlCount> labels = {
      "Left",       "Right", "Up",    "Down",       "Give up",       "Pause",
      "Fullscreen", "Quit",  "Sound", "Next level", "Previous level"};
  return labels[Index(control)];
}

std::optional<Control> ControlOfKey(const Settings& settings, std::string_view key) {
  for (Control control : kAllControls) {
    for (const std::string& bound : settings.KeysOf(control)) {
      if (SameKey(bound, key)) return control;
    }
  }
  return std::nullopt;
}

// A key the control already has is accepted, and its other keys still go: "A" and "Left" rebound
// to "a" leaves just "a".
std::optional<Control> Rebind(Settings& settings, Control control, const std::string& key) {
  if (const auto owner = ControlOfKey(settings, key); owner && *owner != control) return owner;
  settings.keys[Index(control)] = {key};
  return std::nullopt;
}

}  // namespace wander
