// SPDX-License-Identifier: MIT
#pragma once
// The keys the game reads, by the codes it uses for them.

namespace wander {

// GiveUp (Backspace) ends the controlled figure when it can no longer be saved.
// Mute (M) turns the sound off and on again.
// PageDown and PageUp choose the next and the previous level before a new game's first spawn.
enum class Key {
  GiveUp = 8,
  Escape = 27,
  PageUp = 33,
  PageDown = 34,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  Mute = 77
};

// The keyboard and the window's close box as the main loop sees them.
class KeyInput {
 public:
  virtual ~KeyInput() = default;
  // Presses (up-to-down changes) since the last query of that key; the query clears it.
  virtual int KeyPressCount(Key key) = 0;
  virtual bool KeyHeld(Key key) = 0;
  // True once if closing the window was asked since the last query.
  virtual bool CloseRequested() = 0;
};

}  // namespace wander
