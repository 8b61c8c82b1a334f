// SPDX-License-Identifier: MIT
#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <optional>

#include "platform/control_keys.h"

namespace wander::web {

PassInput WebPlatform::TakeInput() {
  pads_.Read([this](Control control) {
    if (const std::optional<Key> key = GameKeyOf(control)) keys_.Press(*key);
    if (control == Control::Pause) keys_.PressPause();
  });
  PassInput input;
  input.quit_held = keys_.KeyHeld(Key::Escape) || pads_.Held(Control::Quit);
  input.pause = keys_.TakePausePresses();
  input.focus_lost = keys_.TakeFocusLost();
  input.up = keys_.KeyPressCount(Key::Up);
  input.down = keys_.KeyPressCount(Key::Down);
  input.left = keys_.KeyPressCount(Key::Left);
  input.right = keys_.KeyPressCount(Key::Right);
  input.giveup = keys_.KeyPressCount(Key::GiveUp);
  input.next_level = keys_.KeyPressCount(Key::PageDown);
  input.previous_level = keys_.KeyPressCount(Key::PageUp);
  input.mute = keys_.KeyPressCount(Key::Mute);
  input.enter = keys_.TakeEnterPresses();
  input.back = keys_.KeyPressCount(Key::Escape);
  return input;
}

std::uint64_t WebPlatform::NowNs() {
  return static_cast<std::uint64_t>(std::llround(emscripten_get_now() * 1e6));
}

}  // namespace wander::web
