/*
 * Reads, prints and stores the player's settings as text. ParseSettings starts from the defaults,
 * follows the section headers and hands each name and value to Apply, which changes one field or
 * returns a fault that becomes a warning. PrintSettings writes the names and sections that Apply
 * knows, so the two must change together. LoadSettings and SaveSettings add the file and turn an
 * Error into a warning; an empty path gives the defaults on loading and writes nothing on saving.
 */
#include "game/settings.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "error.h"
#include "game/options.h"
#include "game/user_folders.h"
#include "platform/atomic_write.h"
#include "platform/files.h"

namespace wander {
namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  // A blank text has no first character to keep, and substr would throw if it started at npos.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::optional<bool> OnOff(std::string_view v) {
  if (v == "on" || v == "true" || v == "yes" || v == "1") return true;
  if (v == "off" || v == "false" || v == "no" || v == "0") return false;
  return std::nullopt;
}

std::optional<int> WholeNumber(std::string_view v, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  // from_chars stops at the first character it cannot use, so end is checked as well: "12x" reads
  // 12 but is refused. A number too large for int sets ec.
  if (ec != std::errc() || end != v.data() + v.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

const char* OnOffText(bool on) { return on ? "on" : "off"; }

// One "name = value" line of a section; returns the fault, or empty when it was taken in.
std::string Apply(Settings& s, std::string_view section, std::string_view name,
                  std::string_view value, const KeyNameCheck& is_key_name) {
  // Both helpers write the field only once the value has passed, so a bad value leaves the default
  // or an earlier good line in place.
  auto on_off = [&](bool& field) -> std::string {
    const auto v = OnOff(value);
    if (!v) return std::string(name) + " wants on or off, not \"" + std::string(value) + "\"";
    field = *v;
    return "";
  };
  auto number = [&](int& field, int low, int high) -> std::string {
    const auto v = WholeNumber(value, low, high);
    if (!v) {
      return std::string(name) + " wants a whole number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", not \"" + std::string(value) + "\"";
    }
    field = *v;
    return "";
  };
  if (section == "window") {
    if (name == "fullscreen") return on_off(s.fullscreen);
    if (name == "scale") return number(s.scale, 1, kMaxScale);
  } else if (section == "sound") {
    if (name == "volume") return number(s.volume, 0, 100);
    if (name == "mute") return on_off(s.mute);
  } else if (section == "game") {
    if (name == "pause_on_focus_loss") return on_off(s.pause_on_focus_loss);
  } else if (section == "keys") {
    for (Control control : kAllControls) {
      if (name != ControlName(control)) continue;
      std::vector<std::string> keys;
      std::string_view rest = value;
      // Takes one name per turn: "Left, A" gives "Left" with " A" left over, then "A" with nothing
      // left. An empty value skips the loop and leaves the control without keys.
      while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string key(Trim(rest.substr(0, comma)));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (key.empty()) continue;
        // One unknown name refuses the whole line, and the control keeps the keys it had.
        if (!is_key_name(key)) return "no key is called \"" + key + "\"";
        keys.push_back(key);
      }
      s.keys[Index(control)] = keys;
      return "";
    }
  } else {
    return "unknown section [" + std::string(section) + "]";
  }
  // Reached when the section is known but has no such name, since each match above has returned.
  return "unknown setting \"" + std::string(name) + "\" in [" + std::string(section) + "]";
}

}  // namespace

std::array<std::vector<std::string>, kControlCount> Settings::DefaultKeys() {
  std::array<std::vector<std::string>, kControlCount> keys;
  keys[Index(Control::Left)] = {"Left", "A"};
  keys[Index(Control::Right)] = {"Right", "D"};
  keys[Index(Control::Up)] = {"Up", "W"};
  keys[Index(Control::Down)] = {"Down", "S"};
  keys[Index(Control::GiveUp)] = {"Backspace"};
  keys[Index(Control::Pause)] = {"P", "Pause"};
  keys[Index(Control::Fullscreen)] = {"F11"};
  keys[Index(Control::Quit)] = {"Escape"};
  keys[Index(Control::Mute)] = {"M"};
  keys[Index(Control::NextLevel)] = {"PageDown"};
  keys[Index(Control::PreviousLevel)] = {"PageUp"};
  return keys;
}

Settings ParseSettings(const std::string& text, const std::string& file,
                       const SettingsWarning& warn, const KeyNameCheck& is_key_name) {
  Settings settings;
  std::string section;
  // True at first, so that a setting above the first header gets as far as the section.empty()
  // test and is warned about.
  bool section_known = true;
  std::size_t at = 0;
  // The <= lets a last line without a newline be read and still ends the loop, as at then moves
  // past text.size(). The text "a\n" gives "a" and one empty line, which is skipped.
  for (int line_number = 1; at <= text.size(); ++line_number) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = Trim(std::string_view(text).substr(at, end - at));
    at = end + 1;
    auto complain = [&](const std::string& fault) {
      warn(file + ":" + std::to_string(line_number) + ": " + fault + "; the line is skipped");
    };
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']') {
        complain("a section name wants a closing \"]\"");
        // The section before a broken header stays in force for the lines that follow.
        continue;
      }
      section = std::string(Trim(line.substr(1, line.size() - 2)));
      section_known =
          section == "window" || section == "keys" || section == "sound" || section == "game";
      if (!section_known) complain("unknown section [" + section + "]");
      continue;
    }
    // The lines of an unknown section were warned about once, with its name.
    if (!section_known) continue;
    // Only the first '=' splits the line, so "left = =" gives the name "left" and the value "=".
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      complain("a setting wants the form name = value");
      continue;
    }
    if (section.empty()) {
      complain("a setting before any [section]");
      continue;
    }
    const std::string fault = Apply(settings, section, Trim(line.substr(0, equals)),
                                    Trim(line.substr(equals + 1)), is_key_name);
    if (!fault.empty()) complain(fault);
  }
  return settings;
}

std::string PrintSettings(const Settings& s) {
  std::string out = "# wander's settings, rewritten by the game when they change in play.\n";
  out += "\n[window]\n";
  out += std::string("fullscreen = ") + OnOffText(s.fullscreen) + "\n";
  out += "scale = " + std::to_string(s.scale) + "\n";
  out += "\n[keys]\n";
  for (Control control : kAllControls) {
    // A control without keys still gets its line, "name =", which Apply reads back as no keys.
    // Left out, the control would return to its default keys.
    out += std::string(ControlName(control)) + " =";
    const auto& keys = s.KeysOf(control);
    for (std::size_t i = 0; i < keys.size(); ++i) out += (i == 0 ? " " : ", ") + keys[i];
    out += "\n";
  }
  out += "\n[sound]\n";
  out += "volume = " + std::to_string(s.volume) + "\n";
  out += std::string("mute = ") + OnOffText(s.mute) + "\n";
  out += "\n[game]\n";
  out += std::string("pause_on_focus_loss = ") + OnOffText(s.pause_on_focus_loss) + "\n";
  return out;
}

std::string SettingsPath(const std::string& config_file, bool no_config,
                         const std::function<std::string(const char*)>& env) {
  // Tested before config_file, so WANDER_NO_CONFIG=1 also rules out a file named outright.
  if (no_config || env("WANDER_NO_CONFIG") == "1") return "";
  if (!config_file.empty()) return config_file;
  return UserFilePath(env, "XDG_CONFIG_HOME", ".config", "settings.ini");
}

Settings LoadSettings(const std::string& path, const SettingsWarning& warn,
                      const KeyNameCheck& is_key_name) {
  if (path.empty()) return Settings{};
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return Settings{};
  try {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    return ParseSettings(std::string(bytes.begin(), bytes.end()), path, warn, is_key_name);
  } catch (const Error& e) {
    warn(std::string(e.what()) + "; using the default settings");
    return Settings{};
  }
}

void SaveSettings(const std::string& path, const Settings& settings, const SettingsWarning& warn) {
  if (path.empty()) return;
  try {
    // The text is made from the fields alone, so comments and skipped lines of the old file do not
    // survive.
    WriteFileAtomically(path, PrintSettings(settings));
  } catch (const Error& e) {
    warn(std::string(e.what()) + "; the settings are not saved");
  }
}

}  // namespace wander
