// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_platform.h"

#include "platform/sdl/file_watch.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/virtual_pad.h"

namespace wander {

// Joins SDL's video, window, keys, sound and clock into one Platform. The constructor only stores
// its arguments, and Start() opens the devices. After that, each pass calls TakeInput(), which
// pumps the events once and gathers the answers into one PassInput. TakeInput() and the Present
// calls need Start() first, while window() and the window and key setters may come earlier and
// then do nothing.
SdlPlatform::SdlPlatform(std::unique_ptr<KeyValueStore> store, bool driver_asked,
                         std::string test_pad)
    : store_(std::move(store)),
      driver_asked_(driver_asked),
      test_pad_script_(std::move(test_pad)) {}

// The sound device closes before SDL's video ends.
SdlPlatform::~SdlPlatform() { audio_.Close(); }

void SdlPlatform::Start(const PlatformStart& start) {
  // The video comes first because it starts SDL itself, which the window, the keys and the sound
  // all need.
  video_ = std::make_unique<SdlVideo>(driver_asked_);
  window_ = std::make_unique<SdlWindow>(start.window.scale, start.window.fullscreen);
  keys_ = std::make_unique<SdlKeys>(start.keys);
  if (!test_pad_script_.empty()) test_pad_ = std::make_unique<ScriptedPad>(test_pad_script_);
  audio_.Open();
}

// The qualifier picks the free function; without it this method would call itself endlessly.
bool SdlPlatform::IsKeyName(const std::string& name) const { return wander::IsKeyName(name); }

PassInput SdlPlatform::TakeInput() {
  PassInput input;
  // The pass's one event pump, after the wait: every query below reads what it took in. Events
  // wait in SDL's queue in between, so no tap is lost, however short.
  keys_->Pump();
  input.quit_held = keys_->KeyHeld(Key::Escape);
  // While quit is held the close request is not asked for, so it is left untaken for a later pass.
  if (!input.quit_held) input.close_requested = keys_->CloseRequested();
  if (test_pad_) test_pad_->Pass();
  input.fullscreen = keys_->TakePresses(Control::Fullscreen);
  input.pause = keys_->TakePresses(Control::Pause);
  input.focus_lost = keys_->TakeFocusLost();
  input.up = keys_->KeyPressCount(Key::Up);
  input.down = keys_->KeyPressCount(Key::Down);
  input.left = keys_->KeyPressCount(Key::Left);
  input.right = keys_->KeyPressCount(Key::Right);
  input.giveup = keys_->KeyPressCount(Key::GiveUp);
  input.next_level = keys_->KeyPressCount(Key::PageDown);
  input.previous_level = keys_->KeyPressCount(Key::PageUp);
  input.mute = keys_->KeyPressCount(Key::Mute);
  input.enter = keys_->TakeEnterPresses();
  input.back = keys_->KeyPressCount(Key::Escape);
  // Without a WatchFile() call there is no watch, and this stays false.
  input.watched_file_changed = watch_ && watch_->Changed();
  // A plain Enter shows up both here and in input.enter, since the keys keep a tally for each.
  input.menu = keys_->TakeMenu();
  // The mouse is in window points, and the window turns them into picture pixels. With the mouse
  // outside the window no pointer is set here.
  if (const auto mouse = keys_->mouse())
    input.menu.pointer = window_->PicturePixel(mouse->first, mouse->second);
  input.pad_used = keys_->TakeDevice();
  return input;
}

// A second call replaces the earlier watch, so one file is watched at a time.
void SdlPlatform::WatchFile(const std::string& path) { watch_ = std::make_unique<FileWatch>(path); }

void SdlPlatform::Present(const Canvas& canvas) { window_->Present(canvas); }

void SdlPlatform::PresentUnchanged(const Canvas& canvas) { window_->PresentUnchanged(canvas); }

void SdlPlatform::WaitUntilNs(std::uint64_t when) { clock_.WaitUntilNs(when); }

std::optional<WindowState> SdlPlatform::window() const {
  if (!window_) return std::nullopt;
  return WindowState{window_->fullscreen(), window_->windowed_scale()};
}

void SdlPlatform::ToggleFullscreen() {
  if (window_) window_->ToggleFullscreen();
}

void SdlPlatform::SetWindowScale(int scale) {
  if (window_) window_->SetScale(scale);
}

void SdlPlatform::SetKeys(const std::array<std::vector<std::string>, kControlCount>& keys) {
  // Before Start() this changes nothing; the first bindings come from start.keys.
  if (keys_) keys_->Bind(keys);
}

void SdlPlatform::SetTitle(const std::string& title) {
  if (window_) window_->SetTitle(title);
}

}  // namespace wander
