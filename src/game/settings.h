// SPDX-License-Identifier: MIT
#pragma once
// The player's settings and their file, an INI text:
//
//   [window]  fullscreen = on|off, scale = 1..16
//   [keys]    left = Left, A   (one line per control; SDL's key names, separated by commas)
//   [sound]   volume = 0..100, music_volume = 0..100, mute = on|off
//   [game]    pause_on_focus_loss = on|off, title = on|off (off: start straight in play)
//
// Lines starting with # or ; are comments; a byte order mark is skipped. A missing file means
// the defaults; a bad line is skipped with one warning naming the file and the line (quoting a
// short head of what was wrong). The game rewrites only the values a player changed in play,
// in place: every other line, comment and section stays as the player wrote it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/platform.h"

namespace wander {

struct Settings {
  bool fullscreen = false;
  int scale = 4;  // the window's size in multiples of 200x150
  // The keys bound to each control, by SDL's key names ("Left", "A", "Backspace", "F11").
  std::array<std::vector<std::string>, kControlCount> keys = DefaultKeys();
  int volume = 100;        // 0..100, the sound's loudness, the music's too
  int music_volume = 100;  // 0..100, the music's own, beneath the effects
  bool mute = false;
  bool pause_on_focus_loss = true;
  bool title = true;  // the game opens on its title screen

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
// The settings text `text` with each value that differs between `from` and `to` set to `to`'s:
// the line that sets it now gets the new value in place; a setting no line sets gets a line at
// the end of its section, or a new section at the end. Every other line stays as it is, the
// lines the reader skips included. An empty text becomes PrintSettings(to).
std::string UpdateSettingsText(const std::string& text, const Settings& from, const Settings& to,
                               const KeyNameCheck& is_key_name);

// Where the settings live: `config_file` if given, else $XDG_CONFIG_HOME/wander/settings.ini,
// else $HOME/.config/wander/settings.ini. Empty when there is to be no file: `no_config`, or
// WANDER_NO_CONFIG=1, or no home to put it in. `env` looks up an environment variable (empty
// if unset).
std::string SettingsPath(const std::string& config_file, bool no_config,
                         const std::function<std::string(const char*)>& env);

// The settings of the file at `path` (empty: none), or the defaults if it does not exist. A
// file that is there but cannot be read (no permission, not a regular file, larger than 1 MiB)
// gets one warning and the defaults.
Settings LoadSettings(const std::string& path, const SettingsWarning& warn,
                      const KeyNameCheck& is_key_name);
// Writes the changes from `from` to `to` into the file (UpdateSettingsText), atomically and
// through a link; a file that is there but cannot be read is left alone. A failure is one
// warning, never an end of the game.
void SaveSettings(const std::string& path, const Settings& from, const Settings& to,
                  const SettingsWarning& warn, const KeyNameCheck& is_key_name);
// The same through the player's store, under kSettingsKey: the desktop's files, the page's
// localStorage.
Settings LoadSettings(KeyValueStore& store, const SettingsWarning& warn,
                      const KeyNameCheck& is_key_name);
void SaveSettings(KeyValueStore& store, const Settings& from, const Settings& to,
                  const SettingsWarning& warn, const KeyNameCheck& is_key_name);

}  // namespace wander
