// SPDX-License-Identifier: MIT
#include "platform/key_state.h"

#include <limits>

namespace wander {

// Turns key events into a held flag and a press count for each game key, in the entry that Slot
// picks. Counts add up until TakePressCount takes them, so a tap between two queries is not lost.
std::size_t KeyState::Slot(Key key) {
  switch (key) {
    case Key::Escape: return 0;
    case Key::Left: return 1;
    case Key::Up: return 2;
    case Key::Right: return 3;
    case Key::Down: return 4;
    case Key::GiveUp: return 5;
    case Key::Mute: return 6;
    case Key::PageUp: return 7;
    case Key::PageDown: return 8;
  }
  return 0;
}

void KeyState::KeyDown(Key key, bool repeat) {
  PerKey& state = keys_[Slot(key)];
  // Auto-repeat is no press, and neither is a second "down" of a key we already hold.
  if (repeat || state.held) return;
  state.held = true;
  if (state.presses < std::numeric_limits<int>::max()) ++state.presses;
}

void KeyState::Press(Key key) {
  PerKey& state = keys_[Slot(key)];
  // `held` stays untouched, so repeated calls each count without a KeyUp between them.
  if (state.presses < std::numeric_limits<int>::max()) ++state.presses;
}

void KeyState::KeyUp(Key key) { keys_[Slot(key)].held = false; }

// A flag left held by a key-up that never arrived would make KeyDown ignore the next press.
void KeyState::FocusChanged() { keys_.fill(PerKey{}); }

int KeyState::TakePressCount(Key key) {
  PerKey& state = keys_[Slot(key)];
  const int presses = state.presses;
  state.presses = 0;
  return presses;
}

bool KeyState::TakeCloseRequest() {
  const bool asked = close_requested_;
  close_requested_ = false;
  return asked;
}

}  // namespace wander
