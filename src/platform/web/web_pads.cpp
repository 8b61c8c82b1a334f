// SPDX-License-Identifier: MIT
#include "platform/web/web_pads.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace wander {
namespace {

// The buttons of the Gamepad API's standard mapping that the game reads.
constexpr std::array<std::pair<int, PadButton>, 12> kStandardButtons = {{
    {0, PadButton::South},
    {1, PadButton::East},
    {2, PadButton::West},
    {3, PadButton::North},
    {4, PadButton::LeftShoulder},
    {5, PadButton::RightShoulder},
    {8, PadButton::Back},
    {9, PadButton::Start},
    {12, PadButton::DpadUp},
    {13, PadButton::DpadDown},
    {14, PadButton::DpadLeft},
    {15, PadButton::DpadRight},
}};

// The shift needs every PadButton value to be below 32, the width of Seen's mask.
std::uint32_t Bit(PadButton b) { return 1u << static_cast<unsigned>(b); }

// An axis of -1..1 as the desktop's stick reads it.
int StickValue(double axis) {
  // NaN would pass through to lround, whose result is then unspecified; it reads as a centred
  // stick, and so does an infinity.
  if (!std::isfinite(axis)) return 0;
  // Clamped first, then scaled: 0.5 gives 16383.5 and rounds to 16384, while -2 gives -32767.
  return static_cast<int>(std::lround(std::fmax(-1.0, std::fmin(1.0, axis)) * 32767.0));
}

EM_BOOL OnConnected(int, const EmscriptenGamepadEvent*, void* user_data) {
  static_cast<WebPads*>(user_data)->Connected();
  return EM_FALSE;
}

}  // namespace

WebPads::WebPads() { emscripten_set_gamepadconnected_callback(this, EM_TRUE, OnConnected); }

WebPads::~WebPads() { emscripten_set_gamepadconnected_callback(nullptr, EM_TRUE, nullptr); }

void WebPads::Read(const std::function<void(Control)>& pressed) {
  // The status calls below read the snapshot taken by this sample, so it has to come first in each
  // pass.
  if (!listening_ || emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  const int count = emscripten_get_num_gamepads();
  for (int index = 0; index < count; ++index) {
    EmscriptenGamepadEvent pad;
    // The order matters: pad is filled only when the status call succeeds, and its fields are read
    // after that.
    const bool there = emscripten_get_gamepad_status(index, &pad) == EMSCRIPTEN_RESULT_SUCCESS &&
                       pad.connected && std::strcmp(pad.mapping, "standard") == 0;
    if (!there) {
      // erase returns 1 only for a pad seen before, so state_ hears of a removal once, not on each
      // pass the slot stays empty.
      if (seen_.erase(index) > 0) state_.Removed(index);
      continue;
    }
    // A new pad starts from an all-up, centred entry, so a button already down at its first read
    // counts as a change.
    Seen& seen = seen_[index];
    for (const auto& [number, button] : kStandardButtons) {
      // A button the pad doesn't have reads as up.
      const bool down = number < pad.numButtons && pad.digitalButton[number];
      if (down == ((seen.buttons & Bit(button)) != 0)) continue;
      seen.buttons ^= Bit(button);
      // Releases go to state_ as well as presses; `pressed` runs only when a control comes back.
      if (const std::optional<Control> control = state_.Button(index, button, down)) {
        pressed(*control);
      }
    }
    const int x = pad.numAxes > 0 ? StickValue(pad.axis[0]) : 0;
    const int y = pad.numAxes > 1 ? StickValue(pad.axis[1]) : 0;
    if (x != seen.x) {
      seen.x = x;
      if (const auto control = state_.Axis(index, PadAxis::LeftX, x)) pressed(*control);
    }
    if (y != seen.y) {
      seen.y = y;
      if (const auto control = state_.Axis(index, PadAxis::LeftY, y)) pressed(*control);
    }
  }
}

}  // namespace wander
