#pragma once
// The page's keyboard as the game's KeyInput: keys by their place on the keyboard
// (KeyboardEvent.code), auto-repeat ignored, every key released when the page loses the focus
// or is hidden. A page has no close box: closing the tab simply ends it.
#include "platform/input.h"
#include "platform/key_state.h"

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

  KeyState& state() { return state_; }

 private:
  KeyState state_;
};

}  // namespace wander
