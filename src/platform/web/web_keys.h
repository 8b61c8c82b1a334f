// SPDX-License-Identifier: MIT
#pragma once
// The page's keyboard as the game's KeyInput: keys by their place on the keyboard
// (KeyboardEvent.code), the desktop's default keys (the arrows and W A S D, Backspace, M,
// Escape, P or Pause, PageDown and PageUp), auto-repeat ignored, every key released when the page
// loses the focus or is hidden. A page has no close box: closing the tab simply ends it.
#include "platform/input.h"
#include "platform/key_state.h"
#include "platform/menu_input.h"

namespace wander {

class WebKeys : public KeyInput {
 public:
  WebKeys();  // starts listening to the page's key and focus events
  ~WebKeys() override;
  WebKeys(const WebKeys&) = delete;
  WebKeys& operator=(const WebKeys&) = delete;

  int KeyPressCount(Key key) override { return state_.TakePressCount(key); }
  bool KeyHeld(Key key) override { return state_.Held(key); }
  bool CloseRequested() override { return false; }

  // Presses of the pause key since the last query; the query clears them.
  int TakePausePresses();
  // Presses of Enter since the last query, for the menus.
  int TakeEnterPresses();
  // The menus' presses since the last query (the arrows and W A S D, Enter and Space, Backspace
  // and Escape); the query clears them.
  MenuInput TakeMenu();
  // True once after the page lost the focus or was hidden.
  bool TakeFocusLost();
  // A press from a gamepad: it counts, and leaves the keyboard's held state alone.
  void Press(Key key) { state_.Press(key); }
  void PressPause();

  // From the page's events. Returns whether the key is one of the game's.
  bool KeyDown(const char* code, bool repeat);
  bool KeyUp(const char* code);
  void FocusChanged(bool lost);

 private:
  KeyState state_;
  int pause_presses_ = 0;
  int enter_presses_ = 0;
  MenuInput menu_;
  bool pause_held_ = false;
  bool focus_lost_ = false;
};

}  // namespace wander
