// SPDX-License-Identifier: MIT
#pragma once
// The keyboard, the gamepads and the close box, from SDL's event queue into KeyState. Keys
// are bound to controls by name; pads steer with the D-pad and the left stick, A jumps, B drops,
// X and Y give up, Start pauses and Back held quits. Pads may come and go at any time.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/key_state.h"
#include "platform/menu_input.h"
#include "platform/pad_state.h"

struct _SDL_GameController;

namespace wander {

// Whether SDL knows a key by this name ("Left", "A", "Backspace", "F11", ...).
bool IsKeyName(const std::string& name);

using KeyBindings = std::array<std::vector<std::string>, kControlCount>;

class SdlKeys : public KeyInput {
 public:
  // Needs a started SdlVideo. Names SDL does not know are passed over.
  explicit SdlKeys(const KeyBindings& bindings);
  // The keys bound anew (the options); presses already counted stay.
  void Bind(const KeyBindings& bindings);
  ~SdlKeys() override;
  SdlKeys(const SdlKeys&) = delete;
  SdlKeys& operator=(const SdlKeys&) = delete;

  // All queries work on the events taken in by the last Pump, which the platform calls once a
  // pass, after the wait.
  int KeyPressCount(Key key) override;
  bool KeyHeld(Key key) override;
  bool CloseRequested() override;

  // Presses of a control that is not one of the game's keys (Pause, Fullscreen) since
  // the last query of it; the query clears them.
  int TakePresses(Control control);
  // Presses of Enter (either one, without Alt) since the last query, for the menus.
  int TakeEnterPresses();
  // True once after the window lost the keyboard focus.
  bool TakeFocusLost();
  // Forgets every press not yet taken (those made during a pause); what is held stays held.
  void DropPresses();
  // The menus' presses, the mouse (in window points) and the key names since the last query;
  // the query clears them. The pointer's place stays until it moves or leaves the window.
  MenuInput TakeMenu();
  std::optional<std::pair<int, int>> mouse() const { return mouse_; }
  // The device of the last press since the last query: a pad (true), the keyboard (false).
  std::optional<bool> TakeDevice();
  // The pads open now.
  int pad_count() const { return static_cast<int>(pads_open_.size()); }

  // Takes in every waiting window event.
  void Pump();

 private:
  void Pressed(Control control, bool from_keyboard);
  void Released(Control control);

  KeyState state_;
  PadState pads_;
  std::unordered_map<int, Control> bound_;  // by SDL scancode
  std::array<int, kControlCount> other_presses_{};
  std::map<std::int32_t, _SDL_GameController*> pads_open_;  // by joystick instance id
  int enter_presses_ = 0;
  bool focus_lost_ = false;
  MenuInput menu_;
  std::optional<std::pair<int, int>> mouse_;
  std::optional<bool> device_;
};

}  // namespace wander
