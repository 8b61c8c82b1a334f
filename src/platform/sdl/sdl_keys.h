#pragma once
// The keyboard and the close box, from SDL's event queue into KeyState.
#include "platform/input.h"
#include "platform/key_state.h"

namespace wander {

class SdlKeys : public KeyInput {
 public:
  // Each query first takes in the window events that are waiting.
  int KeyPressCount(Key key) override;
  bool KeyHeld(Key key) override;
  bool CloseRequested() override;

  // Takes in every waiting window event.
  void Pump();

 private:
  KeyState state_;
};

}  // namespace wander
