// SPDX-License-Identifier: MIT
#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <optional>

#include "platform/control_keys.h"

namespace wander::web {

// The pads are read first because their callback puts presses into keys_; the queries below then
// collect keyboard and pad together in the same pass.
PassInput WebPlatform::TakeInput() {
  PassInput input;
  pads_.Read([&](Control control) {
    if (const std::optional<Key> key = GameKeyOf(control)) keys_.Press(*key);
    if (control == Control::Pause) keys_.PressPause();
    // A pad steers the menus as it steers a figure.
    if (control == Control::Up) ++input.menu.up;
    if (control == Control::Down) ++input.menu.down;
    if (control == Control::Left) ++input.menu.left;
    if (control == Control::Right) ++input.menu.right;
    // Counted by hand since Press and PressPause don't touch the keyboard's menu counts, so
    // nothing is added twice.
    if (control == Control::GiveUp) ++input.menu.back;
    input.pad_used = true;
  });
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
  // One Escape press shows up three ways: here, in menu.back and, while it is down, in quit_held.
  input.back = keys_.KeyPressCount(Key::Escape);
  const MenuInput keys = keys_.TakeMenu();
  // Added, not assigned, as the pads may have counted already: one W and one pad Up make menu.up
  // 2.
  input.menu.up += keys.up;
  input.menu.down += keys.down;
  input.menu.left += keys.left;
  input.menu.right += keys.right;
  input.menu.enter += keys.enter;
  input.menu.back += keys.back;
  input.menu.pointer = pointer_.Position();
  input.menu.clicks = pointer_.TakeClicks();
  return input;
}

std::uint64_t WebPlatform::NowNs() {
  // Milliseconds with a fraction become whole nanoseconds: 12.5 gives 12,500,000.
  return static_cast<std::uint64_t>(std::llround(emscripten_get_now() * 1e6));
}

}  // namespace wander::web
