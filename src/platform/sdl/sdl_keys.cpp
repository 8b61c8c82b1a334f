#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

#include <optional>

namespace wander {
namespace {

// By scancode, the key's place on the keyboard, whatever the layout prints on it.
std::optional<Key> GameKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_BACKSPACE: return Key::GiveUp;
    case SDL_SCANCODE_M: return Key::Mute;
    default: return std::nullopt;
  }
}

}  // namespace

bool IsKeyName(const std::string& name) {
  return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

void SdlKeys::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_KEYDOWN:
        // Presses come from events, not from sampling the keyboard: a tap of a few
        // milliseconds falls between two 20 ms samples.
        if (auto key = GameKey(event.key.keysym.scancode)) {
          state_.KeyDown(*key, event.key.repeat != 0);
        }
        break;
      case SDL_KEYUP:
        if (auto key = GameKey(event.key.keysym.scancode)) state_.KeyUp(*key);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          state_.FocusChanged();
        } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          state_.CloseAsked();
        }
        break;
      case SDL_QUIT: state_.CloseAsked(); break;
      default: break;
    }
  }
}

int SdlKeys::KeyPressCount(Key key) {
  Pump();
  return state_.TakePressCount(key);
}

bool SdlKeys::KeyHeld(Key key) {
  Pump();
  return state_.Held(key);
}

bool SdlKeys::CloseRequested() {
  Pump();
  return state_.TakeCloseRequest();
}

}  // namespace wander
