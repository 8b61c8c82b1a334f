// SPDX-License-Identifier: MIT
#pragma once
// The one seam between the game and a machine: what the App asks of a desktop window, a browser
// page or nothing at all (the headless runs). Input for a pass, presenting the 200x150 picture,
// the sound device, the clock and waiting, and a small store for the player's files.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/menu_input.h"
#include "platform/mixer.h"

namespace wander {

// What the player did since the last pass: presses (up-to-down changes) of each control, and
// what is held. Menu screens read the arrows and `enter`/`back` as presses too.
struct PassInput {
  int up = 0, down = 0, left = 0, right = 0;
  int giveup = 0;
  int next_level = 0, previous_level = 0;  // PageDown, PageUp
  int pause = 0, mute = 0, fullscreen = 0;
  int enter = 0, back = 0;  // Enter and Escape as presses (in play a tap of Escape quits too)
  bool quit_held = false;   // Escape (or a pad's Back) held: the game ends
  bool close_requested = false;
  bool focus_lost = false;            // the window or the page lost the player's attention
  bool watched_file_changed = false;  // the file given to WatchFile was written since
  MenuInput menu{};                   // the screens around play read this
  // The device of the pass's last press: a pad (true) or the keyboard (false); none when
  // nothing was pressed.
  std::optional<bool> pad_used{};
};

// The sound device. A pulling device (SDL's) mixes on its own thread between Lock and Unlock;
// a pushing one (the page's, a WAV file) takes each pass's frames at AfterPass.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // False: no sound at all, and no sound file is read.
  virtual bool open() const = 0;
  // A sound file's bytes as the mixer's clip; throws wander::Error naming `name`.
  virtual Clip LoadClip(const std::vector<std::uint8_t>& bytes, const std::string& name) = 0;
  // A pulling device mixes from `mixer` from now on; nullptr: silence. The mixer outlives its
  // use here.
  virtual void Attach(Mixer* mixer) { (void)mixer; }
  // Holds the device off the mixer while the game changes it.
  virtual void Lock() {}
  virtual void Unlock() {}
  // After every pass (`played` false while nothing plays, in a pause): a pushing device mixes
  // one pass of frames from `mixer` and sends them on.
  virtual void AfterPass(Mixer& mixer, bool played) {
    (void)mixer;
    (void)played;
  }
};

// The player's files, by key ("wander/settings.ini"): the same text on every platform.
class KeyValueStore {
 public:
  // The new text under a key from the text there now (none: nothing there), or none to leave
  // it as it is.
  using Update = std::function<std::optional<std::string>(const std::optional<std::string>&)>;

  virtual ~KeyValueStore() = default;
  // The text under `key`; nothing when there is none. Throws wander::Error naming the place when
  // it is there but cannot be read.
  virtual std::optional<std::string> Read(const std::string& key) = 0;
  // Replaces the text under `key` whole with what `update` makes of it, never leaving half of
  // it, and never replacing a text that is there but cannot be read; throws wander::Error
  // naming the place. Without a place for the key (no settings file wanted), does nothing.
  virtual void Change(const std::string& key, const Update& update) = 0;
  // Where `key` lives, as messages name it (a file's path).
  virtual std::string NameOf(const std::string& key) const = 0;
  // Whether anything is kept under `key` at all.
  virtual bool Keeps(const std::string& key) const = 0;

  void Write(const std::string& key, std::string_view text) {
    Change(key, [&](const std::optional<std::string>&) { return std::string(text); });
  }
};

// How the window stands, where there is one: remembered in the settings.
struct WindowState {
  bool fullscreen = false;
  int scale = 4;  // the windowed size in multiples of 200x150
};

// What the platform opens with, from the player's settings.
struct PlatformStart {
  WindowState window;
  // The keys bound to each control, by the keyboard's key names ("Left", "A", "F11").
  std::array<std::vector<std::string>, kControlCount> keys;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Opens what the game shows and hears (a window, a sound device), once, after the App has
  // read the settings and the game folder: a fault there is told before anything opens.
  virtual void Start(const PlatformStart& start) { (void)start; }
  // Whether the keyboard has a key of this name, for the settings' key bindings.
  virtual bool IsKeyName(const std::string& name) const {
    (void)name;
    return true;
  }
  // Takes in what arrived since the last call and hands it over; each press is handed once.
  virtual PassInput TakeInput() = 0;
  // Shows the picture (a platform may skip one that did not change).
  virtual void Present(const Canvas& canvas) = 0;
  // The same canvas as presented last, and nothing drew into it since: a platform that keeps
  // what it shows need not look at it, unless its window lost its contents.
  virtual void PresentUnchanged(const Canvas& canvas) { Present(canvas); }
  virtual AudioDevice& audio() = 0;
  virtual KeyValueStore& store() = 0;
  // A steady clock in nanoseconds, and waiting for it while input keeps arriving.
  virtual std::uint64_t NowNs() = 0;
  virtual void WaitUntilNs(std::uint64_t when) = 0;
  // The window, if there is one.
  virtual std::optional<WindowState> window() const { return std::nullopt; }
  virtual void ToggleFullscreen() {}
  // From now on, tell each time the file at `path` has been written (saved whole, or replaced
  // by a rename, as editors save) by PassInput::watched_file_changed. Where the platform cannot
  // watch files, nothing is told.
  virtual void WatchFile(const std::string& path) { (void)path; }
  // The window's scale, when the player changes it in the options.
  virtual void SetWindowScale(int scale) { (void)scale; }
  // The keys bound anew in the options, from the next pass on.
  virtual void SetKeys(const std::array<std::vector<std::string>, kControlCount>& keys) {
    (void)keys;
  }
  // The window's title ("wander - Tower"), where there is one.
  virtual void SetTitle(const std::string& title) { (void)title; }
};

// Keys of the player's files in the store.
inline constexpr const char* kSettingsKey = "wander/settings.ini";
inline constexpr const char* kProgressKey = "wander/progress.ini";

}  // namespace wander
