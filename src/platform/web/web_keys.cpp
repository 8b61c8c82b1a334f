// SPDX-License-Identifier: MIT
#include "platform/web/web_keys.h"

#include <emscripten/html5.h>

#include <cstring>
#include <limits>
#include <optional>

namespace wander {
namespace {

// KeyDown and KeyUp both translate through this table, so a press and its release reach the same
// Key. Two codes may share one: ArrowLeft and KeyA both give Left. A code that isn't listed gives
// nothing, and the caller goes on to test for the pause key.
std::optional<Key> GameKey(const char* code) {
  struct Named {
    const char* code;
    Key key;
  };
  static constexpr Named kKeys[] = {
      {"Escape", Key::Escape},    {"ArrowLeft", Key::Left}, {"KeyA", Key::Left},
      {"ArrowUp", Key::Up},       {"KeyW", Key::Up},        {"ArrowRight", Key::Right},
      {"KeyD", Key::Right},       {"ArrowDown", Key::Down}, {"KeyS", Key::Down},
      {"Backspace", Key::GiveUp}, {"KeyM", Key::Mute},      {"PageDown", Key::PageDown},
      {"PageUp", Key::PageUp}};
  for (const Named& named : kKeys) {
    if (std::strcmp(code, named.code) == 0) return named.key;
  }
  return std::nullopt;
}

// The menus read fixed keys, by their place on the keyboard.
void CountMenuKey(const char* code, MenuInput& menu) {
  struct Named {
    const char* code;
    int MenuInput::*count;
  };
  static constexpr Named kMenuKeys[] = {
      {"ArrowUp", &MenuInput::up},       {"KeyW", &MenuInput::up},
      {"ArrowDown", &MenuInput::down},   {"KeyS", &MenuInput::down},
      {"ArrowLeft", &MenuInput::left},   {"KeyA", &MenuInput::left},
      {"ArrowRight", &MenuInput::right}, {"KeyD", &MenuInput::right},
      {"Enter", &MenuInput::enter},      {"NumpadEnter", &MenuInput::enter},
      {"Space", &MenuInput::enter},      {"Backspace", &MenuInput::back},
      {"Escape", &MenuInput::back}};
  // A code stands in the table once, so one press raises at most one count, though several codes
  // may raise the same one: Enter and Space both add to enter.
  for (const Named& named : kMenuKeys) {
    if (std::strcmp(code, named.code) == 0) ++(menu.*named.count);
  }
}

bool IsPauseKey(const char* code) {
  return std::strcmp(code, "KeyP") == 0 || std::strcmp(code, "Pause") == 0;
}

WebKeys& KeysOf(void* user_data) { return *static_cast<WebKeys*>(user_data); }

// Returning true keeps the browser from acting on a game key too (arrows scroll the page).
EM_BOOL OnKey(int event_type, const EmscriptenKeyboardEvent* event, void* user_data) {
  // The event reaches WebKeys before the chord is looked at, so a key let go while Ctrl is down is
  // still released there. The chord changes only what the browser is told.
  const bool ours = event_type == EMSCRIPTEN_EVENT_KEYDOWN
                        ? KeysOf(user_data).KeyDown(event->code, event->repeat != 0)
                        : KeysOf(user_data).KeyUp(event->code);
  // Ctrl+W, Alt+D and the like stay the browser's too.
  const bool chord = event->ctrlKey || event->altKey || event->metaKey;
  return ours && !chord ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user_data) {
  KeysOf(user_data).FocusChanged(true);
  return EM_FALSE;
}

EM_BOOL OnFocus(int, const EmscriptenFocusEvent*, void* user_data) {
  KeysOf(user_data).FocusChanged(false);
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user_data) {
  KeysOf(user_data).FocusChanged(event->hidden != 0);
  return EM_FALSE;
}

// The one pointer is both switch and argument: with an object the handlers are set and get it back
// as user_data, with null each callback is set to null, which removes it.
void Listen(void* user_data) {
  const bool on = user_data != nullptr;
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user_data, EM_TRUE,
                                  on ? OnKey : nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user_data, EM_TRUE,
                                on ? OnKey : nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user_data, EM_TRUE,
                               on ? OnBlur : nullptr);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user_data, EM_TRUE,
                                on ? OnFocus : nullptr);
  emscripten_set_visibilitychange_callback(user_data, EM_TRUE, on ? OnVisibility : nullptr);
}

}  // namespace

WebKeys::WebKeys() { Listen(this); }

// The browser holds a bare pointer to this object, so the handlers must go before it does.
WebKeys::~WebKeys() { Listen(nullptr); }

// One press can feed two separate tallies: ArrowUp adds to menu_.up and also goes to state_, and
// each is taken on its own. Repeats add to no count here, but a repeated game or pause key still
// returns true, so a held arrow doesn't scroll the page.
bool WebKeys::KeyDown(const char* code, bool repeat) {
  if (!repeat) CountMenuKey(code, menu_);
  // Enter is the menus' key; the page's own buttons keep it too.
  if (std::strcmp(code, "Enter") == 0 || std::strcmp(code, "NumpadEnter") == 0) {
    // At the largest int the count stays put, since signed overflow is undefined.
    if (!repeat && enter_presses_ < std::numeric_limits<int>::max()) ++enter_presses_;
    return false;
  }
  if (const std::optional<Key> key = GameKey(code)) {
    state_.KeyDown(*key, repeat);
    return true;
  }
  if (!IsPauseKey(code)) return false;
  // P and Pause share one held flag: P down counts 1, Pause down while P is still held leaves it
  // at 1.
  if (!repeat && !pause_held_ && pause_presses_ < std::numeric_limits<int>::max()) {
    ++pause_presses_;
  }
  // Set for a repeat as well: when a focus change has cleared the flag under a held key, its next
  // repeat marks it held again without counting a press.
  pause_held_ = true;
  return true;
}

bool WebKeys::KeyUp(const char* code) {
  if (const std::optional<Key> key = GameKey(code)) {
    state_.KeyUp(*key);
    return true;
  }
  if (!IsPauseKey(code)) return false;
  pause_held_ = false;
  return true;
}

// Runs on both loss and return, because a key let go while the page is away sends no keyup here
// and would stay held. Presses not yet taken are dropped too.
void WebKeys::FocusChanged(bool lost) {
  state_.FocusChanged();
  pause_presses_ = 0;
  pause_held_ = false;
  enter_presses_ = 0;
  menu_ = MenuInput{};
  // Only ever set here, so a loss followed by a return before the next TakeFocusLost is still
  // reported.
  if (lost) focus_lost_ = true;
}

MenuInput WebKeys::TakeMenu() {
  MenuInput taken = menu_;
  menu_ = MenuInput{};
  return taken;
}

int WebKeys::TakeEnterPresses() {
  const int presses = enter_presses_;
  enter_presses_ = 0;
  return presses;
}

int WebKeys::TakePausePresses() {
  const int presses = pause_presses_;
  pause_presses_ = 0;
  return presses;
}

bool WebKeys::TakeFocusLost() {
  const bool lost = focus_lost_;
  focus_lost_ = false;
  return lost;
}

// Passes over pause_held_, so a pad's press counts even while P is down.
void WebKeys::PressPause() {
  if (pause_presses_ < std::numeric_limits<int>::max()) ++pause_presses_;
}

}  // namespace wander
