// SPDX-License-Identifier: MIT
#pragma once
// A gamepad made of software, for tests: SDL shows it to the game like a real one, through the
// same events. Nothing a player runs attaches one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/pad_state.h"

struct _SDL_Joystick;

namespace wander {

class VirtualPad {
 public:
  // Needs a started SdlVideo. Pads need names of their own: two of one name are one device to
  // SDL. Throws std::runtime_error if SDL cannot make it.
  explicit VirtualPad(const std::string& name);
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  void SetButton(PadButton button, bool down);
  void SetAxis(PadAxis axis, int value);

 private:
  int device_ = -1;
  _SDL_Joystick* joystick_ = nullptr;
};

// The test switch of the game (WANDER_TEST_PAD=right,back, say): a virtual pad that presses
// the named buttons one after another, each for 5 passes, from the 25th pass on. Names: the
// buttons south, east, west, north, back, start, and the D-pad's left, right, up, down.
class ScriptedPad {
 public:
  // Throws std::runtime_error on a name it does not know.
  explicit ScriptedPad(const std::string& script);
  // Called once a pass, before the keys are read.
  void Pass();

 private:
  static constexpr int kFirstPass = 25;
  static constexpr int kHoldPasses = 5;
  std::vector<PadButton> buttons_;
  VirtualPad pad_{"wander test pad"};
  int pass_ = 0;
};

}  // namespace wander
