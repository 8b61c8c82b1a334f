#include "platform/web/web_keys.h"

#include <emscripten/html5.h>

#include <cstring>
#include <optional>

namespace wander {
namespace {

std::optional<Key> GameKey(const char* code) {
  struct Named {
    const char* code;
    Key key;
  };
  static constexpr Named kKeys[] = {{"Escape", Key::Escape},
                                    {"ArrowLeft", Key::Left},
                                    {"ArrowUp", Key::Up},
                                    {"ArrowRight", Key::Right},
                                    {"ArrowDown", Key::Down},
                                    {"Backspace", Key::GiveUp},
                                    {"KeyM", Key::Mute}};
  for (const Named& named : kKeys) {
    if (std::strcmp(code, named.code) == 0) return named.key;
  }
  return std::nullopt;
}

KeyState& StateOf(void* user_data) { return static_cast<WebKeys*>(user_data)->state(); }

// Returning true keeps the browser from acting on a game key too (arrows scroll the page).
EM_BOOL OnKey(int event_type, const EmscriptenKeyboardEvent* event, void* user_data) {
  const std::optional<Key> key = GameKey(event->code);
  if (!key) return EM_FALSE;
  if (event_type == EMSCRIPTEN_EVENT_KEYDOWN) {
    StateOf(user_data).KeyDown(*key, event->repeat != 0);
  } else {
    StateOf(user_data).KeyUp(*key);
  }
  return EM_TRUE;
}

EM_BOOL OnFocus(int, const EmscriptenFocusEvent*, void* user_data) {
  StateOf(user_data).FocusChanged();
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent*, void* user_data) {
  StateOf(user_data).FocusChanged();
  return EM_FALSE;
}

void Listen(void* user_data) {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user_data, EM_TRUE,
                                  user_data ? OnKey : nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user_data, EM_TRUE,
                                user_data ? OnKey : nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user_data, EM_TRUE,
                               user_data ? OnFocus : nullptr);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user_data, EM_TRUE,
                                user_data ? OnFocus : nullptr);
  emscripten_set_visibilitychange_callback(user_data, EM_TRUE, user_data ? OnVisibility : nullptr);
}

}  // namespace

WebKeys::WebKeys() { Listen(this); }

WebKeys::~WebKeys() { Listen(nullptr); }

}  // namespace wander
