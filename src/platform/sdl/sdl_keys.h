#pragma once
// The keyboard and the close box, from SDL's event queue into KeyState.
#include <string>

#include "platform/input.h"
#include "platform/key_state.h"

namespace wander {

// Whether SDL knows a key by this name ("Left", "A", "Backspace", "F11", ...).
bool IsKeyName(const std::string& name);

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
