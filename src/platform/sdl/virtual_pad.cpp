// SPDX-License-Identifier: MIT
#include "platform/sdl/virtual_pad.h"

#include <SDL.h>

#include <stdexcept>

namespace wander {
namespace {

// Drives a software gamepad through SDL's virtual joystick, so that presses reach the game as
// ordinary pad events. A script's names become a list of buttons when the pad is set up. After
// that, each pass moves a counter on, and at set passes one button is pressed or released on the
// virtual device. Button values double as raw joystick indices, so the device has to be made with
// the controller's full set.
SDL_GameControllerButton SdlButton(PadButton button) {
  switch (button) {
    case PadButton::South: return SDL_CONTROLLER_BUTTON_A;
    case PadButton::East: return SDL_CONTROLLER_BUTTON_B;
    case PadButton::West: return SDL_CONTROLLER_BUTTON_X;
    case PadButton::North: return SDL_CONTROLLER_BUTTON_Y;
    case PadButton::Back: return SDL_CONTROLLER_BUTTON_BACK;
    case PadButton::Start: return SDL_CONTROLLER_BUTTON_START;
    case PadButton::DpadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadButton::DpadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    case PadButton::DpadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadButton::DpadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadButton::LeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case PadButton::RightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
  }
  return SDL_CONTROLLER_BUTTON_INVALID;
}

PadButton ButtonNamed(const std::string& name) {
  static const std::pair<const char*, PadButton> names[] = {
      {"south", PadButton::South},     {"east", PadButton::East},
      {"west", PadButton::West},       {"north", PadButton::North},
      {"back", PadButton::Back},       {"start", PadButton::Start},
      {"left", PadButton::DpadLeft},   {"right", PadButton::DpadRight},
      {"up", PadButton::DpadUp},       {"down", PadButton::DpadDown},
      {"lb", PadButton::LeftShoulder}, {"rb", PadButton::RightShoulder}};
  for (const auto& [text, button] : names) {
    if (name == text) return button;
  }
  // An unknown name stops the script from loading, so a typo cannot pass as a button that is never
  // pressed.
  throw std::runtime_error("WANDER_TEST_PAD: no pad button is called \"" + name + "\"");
}

}  // namespace

VirtualPad::VirtualPad(const std::string& name) {
  // SdlVideo carries on when the gamepad subsystem fails to start, so its absence has to be caught
  // here.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
    throw std::runtime_error("cannot make a virtual pad: SDL has no gamepad support here");
  }
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // The full controller counts let SetButton and SetAxis pass controller enum values straight
  // through as raw indices.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = name.c_str();
  device_ = SDL_JoystickAttachVirtualEx(&desc);
  if (device_ < 0)
    throw std::runtime_error(std::string("cannot make a virtual pad: ") + SDL_GetError());
  joystick_ = SDL_JoystickOpen(device_);
  if (joystick_ == nullptr) {
    // A constructor that throws gets no destructor call, so the device is detached by hand.
    SDL_JoystickDetachVirtual(device_);
    throw std::runtime_error(std::string("cannot open the virtual pad: ") + SDL_GetError());
  }
}

VirtualPad::~VirtualPad() {
  SDL_JoystickClose(joystick_);
  // Its device index may have moved while other pads came and went.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickIsVirtual(i) == SDL_TRUE &&
        SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(joystick_)) {
      SDL_JoystickDetachVirtual(i);
      return;
    }
  }
}

void VirtualPad::SetButton(PadButton button, bool down) {
  SDL_JoystickSetVirtualButton(joystick_, SdlButton(button), down ? 1 : 0);
  // The call above only stores the new state; the update turns it into events.
  SDL_JoystickUpdate();
}

void VirtualPad::SetAxis(PadAxis axis, int value) {
  const int sdl_axis =
      axis == PadAxis::LeftX ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
  // `value` must fit 16 bits, -32768 to 32767, or the cast changes it.
  SDL_JoystickSetVirtualAxis(joystick_, sdl_axis, static_cast<Sint16>(value));
  SDL_JoystickUpdate();
}

ScriptedPad::ScriptedPad(const std::string& script) {
  std::size_t at = 0;
  // `<=` is enough to end the loop, as the last name sets `at` to size + 1. Empty names are
  // skipped: "right,,back" gives two buttons.
  while (at <= script.size()) {
    std::size_t comma = script.find(',', at);
    if (comma == std::string::npos) comma = script.size();
    const std::string name = script.substr(at, comma - at);
    if (!name.empty()) buttons_.push_back(ButtonNamed(name));
    at = comma + 1;
  }
}

void ScriptedPad::Pass() {
  const int step = pass_ - kFirstPass;
  ++pass_;
  // Passes count from 0. With "right,back", right goes down at pass 25 and up at 30, back goes
  // down at 35 and up at 40; later passes do nothing.
  if (step < 0 || step % kHoldPasses != 0) return;
  // Even steps press a button, odd ones let it go.
  const std::size_t index = static_cast<std::size_t>(step / kHoldPasses / 2);
  if (index >= buttons_.size()) return;
  pad_.SetButton(buttons_[index], (step / kHoldPasses) % 2 == 0);
}

}  // namespace wander
