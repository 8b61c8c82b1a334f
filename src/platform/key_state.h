// SPDX-License-Identifier: MIT
#pragma once
// The keyboard bookkeeping behind KeyInput, free of any window system: the window adapter feeds
// it events as they arrive, and the game asks it at the points of its loop.
#include <array>
#include <cstddef>

#include "platform/input.h"

namespace wander {

class KeyState {
 public:
  // A key went down; `repeat` marks the window system's auto-repeat of a key already held.
  void KeyDown(Key key, bool repeat);
  void KeyUp(Key key);
  // A press from a device with a bookkeeping of its own (a gamepad): it counts, and leaves
  // the keyboard's held state alone.
  void Press(Key key);
  // Focus moved to or from another program: every key counts as released, pending presses go.
  void FocusChanged();
  void CloseAsked() { close_requested_ = true; }

  // Presses (up-to-down changes) since the last query of this key; the query clears them.
  int TakePressCount(Key key);
  bool Held(Key key) const { return keys_[Slot(key)].held; }
  // True once per close request.
  bool TakeCloseRequest();

 private:
  struct PerKey {
    bool held = false;
    int presses = 0;
  };
  static std::size_t Slot(Key key);

  std::array<PerKey, 9> keys_{};
  bool close_requested_ = false;
};

}  // namespace wander
