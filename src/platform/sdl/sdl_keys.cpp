// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

#include <limits>
#include <optional>

#include "platform/control_keys.h"

namespace wander {
namespace {

// Turns SDL's queued events into press counts and held state, for play and for the menus. Pump()
// empties the queue: a key becomes a control through bound_, a pad's button or stick through
// pads_, and Pressed() passes the control to state_ if it has a game key, or else counts it in
// other_presses_. The menus get a separate tally, menu_, from the same events. The Take queries
// hand over what has gathered and clear it, so Pump() has to run before them in each pass.
std::optional<PadButton> PadButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    default: return std::nullopt;
  }
}

// The menus read fixed keys, whatever is bound for play.
void CountMenuKey(SDL_Scancode code, MenuInput& menu) {
  switch (code) {
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W: ++menu.up; break;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S: ++menu.down; break;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A: ++menu.left; break;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D: ++menu.right; break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE: ++menu.enter; break;
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_ESCAPE: ++menu.back; break;
    default: break;
  }
}

// A pad's D-pad and stick steer the menus, south chooses and east goes back.
void CountMenuPad(std::optional<PadButton> button, std::optional<Control> control,
                  MenuInput& menu) {
  // Pump() passes either a button or a stick's control, not both. The control is looked at only
  // when there is no button, so a button steers the menus by its place on the pad, whatever it
  // does in play.
  if (button == PadButton::South) {
    ++menu.enter;
  } else if (button == PadButton::East) {
    ++menu.back;
  } else if (button == PadButton::DpadUp || (!button && control == Control::Up)) {
    ++menu.up;
  } else if (button == PadButton::DpadDown || (!button && control == Control::Down)) {
    ++menu.down;
  } else if (button == PadButton::DpadLeft || (!button && control == Control::Left)) {
    ++menu.left;
  } else if (button == PadButton::DpadRight || (!button && control == Control::Right)) {
    ++menu.right;
  }
}

}  // namespace

bool IsKeyName(const std::string& name) {
  return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

SdlKeys::SdlKeys(const KeyBindings& bindings) { Bind(bindings); }

void SdlKeys::Bind(const KeyBindings& bindings) {
  bound_.clear();
  // The order of kAllControls decides which control a doubly bound key keeps, because emplace
  // leaves an existing entry alone.
  for (Control control : kAllControls) {
    for (const std::string& name : bindings[Index(control)]) {
      const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
      // By scancode, the key's place on the keyboard, whatever the layout prints on it. A key
      // bound twice keeps its first control.
      if (code != SDL_SCANCODE_UNKNOWN) bound_.emplace(static_cast<int>(code), control);
    }
  }
}

SdlKeys::~SdlKeys() {
  // The map owns one open handle for each pad, so these have to be closed while SDL is still
  // running.
  for (auto& [id, pad] : pads_open_) SDL_GameControllerClose(pad);
}

void SdlKeys::Pressed(Control control, bool from_keyboard) {
  if (auto key = GameKeyOf(control)) {
    // A key's own down and up keep its held state; a pad's press only counts.
    if (from_keyboard) {
      state_.KeyDown(*key, false);
    } else {
      state_.Press(*key);
    }
    return;
  }
  // Controls without a game key gather here until TakePresses(). The count stops at the largest
  // int instead of overflowing.
  int& presses = other_presses_[Index(control)];
  if (presses < std::numeric_limits<int>::max()) ++presses;
}

void SdlKeys::Released(Control control) {
  // Controls without a game key have no held state, so their release does nothing. Pad releases do
  // not come this way: pads_ takes them in itself.
  if (auto key = GameKeyOf(control)) state_.KeyUp(*key);
}

void SdlKeys::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_KEYDOWN: {
        // Presses come from events, not from sampling the keyboard: a tap of a few
        // milliseconds falls between two 20 ms samples. Auto-repeat is no press.
        if (event.key.repeat != 0) break;
        const SDL_Keysym& sym = event.key.keysym;
        const bool enter =
            sym.scancode == SDL_SCANCODE_RETURN || sym.scancode == SDL_SCANCODE_KP_ENTER;
        // Alt+Enter is fullscreen and nothing else: leaving here keeps it out of the Enter count,
        // the menus and whatever Enter is bound to.
        if (enter && (sym.mod & KMOD_ALT) != 0) {
          Pressed(Control::Fullscreen, true);
          break;
        }
        // Enter is the menus' own key, whatever else it is bound to.
        if (enter && enter_presses_ < std::numeric_limits<int>::max()) ++enter_presses_;
        CountMenuKey(sym.scancode, menu_);
        // Keeps the first key since TakeMenu() last cleared it: A and then B before the next query
        // leaves "A".
        if (menu_.key.empty()) menu_.key = SDL_GetScancodeName(sym.scancode);
        device_ = false;
        const auto it = bound_.find(static_cast<int>(sym.scancode));
        if (it != bound_.end()) Pressed(it->second, true);
        break;
      }
      case SDL_MOUSEMOTION: mouse_ = std::make_pair(event.motion.x, event.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          // The click brings its own place, so it lands correctly even if no motion event came
          // before it.
          mouse_ = std::make_pair(event.button.x, event.button.y);
          ++menu_.clicks;
        }
        break;
      case SDL_KEYUP: {
        const auto it = bound_.find(static_cast<int>(event.key.keysym.scancode));
        if (it != bound_.end()) Released(it->second);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        // For this event `which` is a device index, while the removal, button and axis events
        // carry an instance id. The id is therefore asked of the opened pad and used as the key.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
          const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
          // SDL counts the opens of a pad. If this one is already in the map, closing gives back
          // only the extra open and the stored handle stays valid.
          if (!pads_open_.emplace(id, pad).second) SDL_GameControllerClose(pad);
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED: {
        const auto it = pads_open_.find(event.cdevice.which);
        if (it != pads_open_.end()) {
          SDL_GameControllerClose(it->second);
          pads_open_.erase(it);
        }
        pads_.Removed(event.cdevice.which);
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (auto button = PadButtonOf(event.cbutton.button)) {
          const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
          // Releases are passed on too, since pads_ keeps what is held and KeyHeld() asks it about
          // Quit.
          const auto control = pads_.Button(event.cbutton.which, *button, down);
          // The menus count the button itself, even when pads_ returns no control for it.
          if (down) {
            CountMenuPad(button, std::nullopt, menu_);
            device_ = true;
          }
          if (control) Pressed(*control, false);
        }
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
            event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
          const PadAxis axis =
              event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? PadAxis::LeftX : PadAxis::LeftY;
          // A moving stick sends a stream of events; only one for which pads_ returns a control
          // counts as a press.
          if (auto control = pads_.Axis(event.caxis.which, axis, event.caxis.value)) {
            CountMenuPad(std::nullopt, control, menu_);
            device_ = true;
            Pressed(*control, false);
          }
        }
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // A change of focus either way drops the presses counted for play, so a Pause pressed
          // just before it is forgotten. The menus' tally stays, and focus_lost_ is set on loss
          // alone, until TakeFocusLost().
          state_.FocusChanged();
          other_presses_.fill(0);
          enter_presses_ = 0;
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_lost_ = true;
        } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
          mouse_.reset();
        } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          state_.CloseAsked();
        }
        break;
      case SDL_QUIT: state_.CloseAsked(); break;
      default: break;
    }
  }
}

// The queries read what the pass's one pump took in (SdlPlatform::TakeInput): every pump is
// a round of system calls, a gamepad's most of all.
int SdlKeys::KeyPressCount(Key key) { return state_.TakePressCount(key); }

bool SdlKeys::KeyHeld(Key key) {
  // A pad's press is only counted in state_, not held there, so a held quit on a pad has to be
  // asked of pads_.
  return state_.Held(key) || (key == Key::Escape && pads_.Held(Control::Quit));
}

bool SdlKeys::CloseRequested() { return state_.TakeCloseRequest(); }

int SdlKeys::TakePresses(Control control) {
  int& presses = other_presses_[Index(control)];
  const int taken = presses;
  presses = 0;
  return taken;
}

int SdlKeys::TakeEnterPresses() {
  const int taken = enter_presses_;
  enter_presses_ = 0;
  return taken;
}

MenuInput SdlKeys::TakeMenu() {
  MenuInput taken = menu_;
  menu_ = MenuInput{};
  return taken;
}

std::optional<bool> SdlKeys::TakeDevice() {
  // Empty means no press since the last query, which is not the same as false, the keyboard.
  const std::optional<bool> taken = device_;
  device_.reset();
  return taken;
}

bool SdlKeys::TakeFocusLost() {
  const bool lost = focus_lost_;
  focus_lost_ = false;
  return lost;
}

void SdlKeys::DropPresses() {
  for (Key key : {Key::Escape, Key::Left, Key::Up, Key::Right, Key::Down, Key::GiveUp,
                  Key::PageDown, Key::PageUp}) {
    // Called only to clear the count; the number is thrown away.
    state_.TakePressCount(key);
  }
  other_presses_.fill(0);
  enter_presses_ = 0;
  const auto mouse_at = mouse_;
  menu_ = MenuInput{};
  mouse_ = mouse_at;
}

}  // namespace wander
