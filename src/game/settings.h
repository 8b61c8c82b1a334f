#pragma once
// The player's settings and their file, an INI text:
//
//   [window]  fullscreen = on|off, scale = 1..16
//   [keys]    left = Left, A   (one line per control; SDL's key names, separated by commas)
//   [sound]   volume = 0..100, mute = on|off
//   [game]    pause_on_focus_loss = on|off
//
// Lines starting with # or ; are comments. A missing file means the defaults; a bad line is
// skipped with one warning naming the file and the line.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace wander {

struct Settings {
  bool fullscreen = false;
  int scale = 4;  // the window's size in multiples of 200x150
  // The keys bound to each control, by SDL's key names ("Left", "A", "Backspace", "F11").
  std::array<std::vector<std::string>, kControlCount> keys = DefaultKeys();
  int volume = 100;  // 0..100, the sound's loudness
  bool mute = false;
  bool pause_on_focus_loss = true;

  static std::array<std::vector<std::string>, kControlCount> DefaultKeys();
  const std::vector<std::string>& KeysOf(Control control) const { return keys[Index(control)]; }
  // The loudness the sound should play at, 0 (silent, also when muted) to 1.
  float SoundGain() const { return mute ? 0.0f : static_cast<float>(volume) / 100.0f; }

  bool operator==(const Settings&) const = default;
};

// Gets one warning line, already "FILE:LINE: fault".
using SettingsWarning = std::function<void(const std::string&)>;
// Whether a key name is one the keyboard has.
using KeyNameCheck = std::function<bool(const std::string&)>;

// Reads settings text; `file` names it in the warnings. Bad lines keep the defaults' values.
Settings ParseSettings(const std::string& text, const std::string& file,
                       const SettingsWarning& warn, const KeyNameCheck& is_key_name);
// The text of a settings file holding `settings`; ParseSettings reads it back as it was.
std::string PrintSettings(const Settings& settings);

// Where the settings live: `config_file` if given, else $XDG_CONFIG_HOME/wander/settings.ini,
// else $HOME/.config/wander/settings.ini. Empty when there is to be no file: `no_config`, or
// WANDER_NO_CONFIG=1, or no home to put it in. `env` looks up an environment variable (empty
// if unset).
std::string SettingsPath(const std::string& config_file, bool no_config,
                         const std::function<std::string(const char*)>& env);

// The settings of the file at `path` (empty: none), or the defaults if it does not exist. A
// file that cannot be read gets one warning and the defaults.
Settings LoadSettings(const std::string& path, const SettingsWarning& warn,
                      const KeyNameCheck& is_key_name);
// Writes the file atomically; a failure is one warning, never an end of the game.
void SaveSettings(const std::string& path, const Settings& settings, const SettingsWarning& warn);

}  // namespace wander
