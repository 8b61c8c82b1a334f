// SPDX-License-Identifier: MIT
#include "game/settings.h"

#include <charconv>
#include <map>
#include <optional>
#include <string_view>

#include "error.h"
#include "game/options.h"
#include "game/user_folders.h"
#include "platform/file_store.h"
#include "platform/files.h"

namespace wander {
namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  // Empty, but still pointing into the text, so that its place can be told.
  if (first == std::string_view::npos) return s.substr(s.size());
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

std::string KeysText(const std::vector<std::string>& keys) {
  std::string text;
  for (std::size_t i = 0; i < keys.size(); ++i) text += (i == 0 ? "" : ", ") + keys[i];
  return text;
}

std::string SettingLine(const std::string& name, const std::string& value) {
  return name + " =" + (value.empty() ? "" : " " + value);
}

// One setting of the file: where it stands and its value as the file writes it.
struct SettingSpot {
  const char* section;
  std::string name;
  std::function<std::string(const Settings&)> value;
};

// Every setting, in the order the file is printed.
std::vector<SettingSpot> SettingSpots() {
  std::vector<SettingSpot> spots = {
      {"window", "fullscreen", [](const Settings& s) { return OnOffText(s.fullscreen); }},
      {"window", "scale", [](const Settings& s) { return std::to_string(s.scale); }},
  };
  for (Control control : kAllControls) {
    spots.push_back({"keys", std::string(ControlName(control)),
                     [control](const Settings& s) { return KeysText(s.KeysOf(control)); }});
  }
  spots.push_back({"sound", "volume", [](const Settings& s) { return std::to_string(s.volume); }});
  spots.push_back(
      {"sound", "music_volume", [](const Settings& s) { return std::to_string(s.music_volume); }});
  spots.push_back({"sound", "mute", [](const Settings& s) { return OnOffText(s.mute); }});
  spots.push_back({"game", "pause_on_focus_loss",
                   [](const Settings& s) { return OnOffText(s.pause_on_focus_loss); }});
  spots.push_back({"game", "title", [](const Settings& s) { return OnOffText(s.title); }});
  return spots;
}

// One "name = value" line of a section; returns the fault, or empty when it was taken in.
std::string Apply(Settings& s, std::string_view section, std::string_view name,
                  std::string_view value, const KeyNameCheck& is_key_name) {
  auto on_off = [&](bool& field) -> std::string {
    const auto v = OnOff(value);
    if (!v) return std::string(name) + " wants on or off, not \"" + ShortQuote(value) + "\"";
    field = *v;
    return "";
  };
  auto number = [&](int& field, int low, int high) -> std::string {
    const auto v = WholeNumber(value, low, high);
    if (!v) {
      return std::string(name) + " wants a whole number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", not \"" + ShortQuote(value) + "\"";
    }
    field = *v;
    return "";
  };
  if (section == "window") {
    if (name == "fullscreen") return on_off(s.fullscreen);
    if (name == "scale") return number(s.scale, 1, kMaxScale);
  } else if (section == "sound") {
    if (name == "volume") return number(s.volume, 0, 100);
    if (name == "music_volume") return number(s.music_volume, 0, 100);
    if (name == "mute") return on_off(s.mute);
  } else if (section == "game") {
    if (name == "pause_on_focus_loss") return on_off(s.pause_on_focus_loss);
    if (name == "title") return on_off(s.title);
  } else if (section == "keys") {
    for (Control control : kAllControls) {
      if (name != ControlName(control)) continue;
      std::vector<std::string> keys;
      std::string_view rest = value;
      while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string key(Trim(rest.substr(0, comma)));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (key.empty()) continue;
        if (!is_key_name(key)) return "no key is called \"" + ShortQuote(key) + "\"";
        keys.push_back(key);
      }
      s.keys[Index(control)] = keys;
      return "";
    }
  } else {
    return "unknown section [" + ShortQuote(section) + "]";
  }
  return "unknown setting \"" + ShortQuote(name) + "\" in [" + std::string(section) + "]";
}

// A line of a settings text as the reader saw it.
struct SeenLine {
  std::size_t begin = 0;  // the line's bytes in the text, without its "\n"
  std::size_t end = 0;
  std::string section;   // the section it stands in; "" before any
  bool heading = false;  // a "[section]" line
  bool setting = false;  // a "name = value" line
  bool applied = false;  // a setting that was taken in
  std::string name;
  std::size_t value_begin = 0;  // the value's bytes, without the blanks around it
  std::size_t value_end = 0;
};

// Reads the text line by line into `settings`, warning of each bad line (no warnings when
// `warn` is empty), and says what each line was.
std::vector<SeenLine> ScanSettings(const std::string& text, const std::string& file,
                                   const SettingsWarning& warn, const KeyNameCheck& is_key_name,
                                   Settings& settings) {
  std::vector<SeenLine> lines;
  std::string section;
  bool section_known = true;
  // An editor's byte order mark is no part of the first line.
  std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (int line_number = 1; at <= text.size(); ++line_number) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    SeenLine seen;
    seen.begin = line_number == 1 ? 0 : at;
    seen.end = end;
    const std::string_view raw = std::string_view(text).substr(at, end - at);
    const std::string_view line = Trim(raw);
    const std::size_t line_at = at + static_cast<std::size_t>(line.data() - raw.data());
    at = end + 1;
    auto complain = [&](const std::string& fault) {
      if (warn)
        warn(file + ":" + std::to_string(line_number) + ": " + fault + "; the line is skipped");
    };
    seen.section = section;
    if (line.empty() || line[0] == '#' || line[0] == ';') {
      lines.push_back(seen);
      continue;
    }
    if (line.front() == '[') {
      if (line.back() != ']') {
        complain("a section name wants a closing \"]\"");
        lines.push_back(seen);
        continue;
      }
      section = std::string(Trim(line.substr(1, line.size() - 2)));
      section_known =
          section == "window" || section == "keys" || section == "sound" || section == "game";
      if (!section_known) complain("unknown section [" + ShortQuote(section) + "]");
      seen.section = section;
      seen.heading = true;
      lines.push_back(seen);
      continue;
    }
    seen.setting = true;
    lines.push_back(seen);
    // The lines of an unknown section were warned about once, with its name.
    if (!section_known) continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      complain("a setting wants the form name = value");
      continue;
    }
    if (section.empty()) {
      complain("a setting before any [section]");
      continue;
    }
    const std::string_view value_part = line.substr(equals + 1);
    const std::string_view value = Trim(value_part);
    SeenLine& setting = lines.back();
    setting.name = std::string(Trim(line.substr(0, equals)));
    setting.value_begin =
        value.empty()
            ? line_at + equals + 1
            : line_at + equals + 1 + static_cast<std::size_t>(value.data() - value_part.data());
    setting.value_end = setting.value_begin + value.size();
    const std::string fault = Apply(settings, section, setting.name, value, is_key_name);
    if (!fault.empty()) {
      complain(fault);
      continue;
    }
    setting.applied = true;
  }
  return lines;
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
  ScanSettings(text, file, warn, is_key_name, settings);
  return settings;
}

std::string PrintSettings(const Settings& s) {
  std::string out = "# wander's settings, rewritten by the game when they change in play.\n";
  const char* section = "";
  for (const SettingSpot& spot : SettingSpots()) {
    if (std::string_view(spot.section) != section) {
      section = spot.section;
      out += std::string("\n[") + section + "]\n";
    }
    out += SettingLine(spot.name, spot.value(s)) + "\n";
  }
  return out;
}

std::string UpdateSettingsText(const std::string& text, const Settings& from, const Settings& to,
                               const KeyNameCheck& is_key_name) {
  const std::vector<SettingSpot> spots = SettingSpots();
  std::vector<std::size_t> changed;
  for (std::size_t k = 0; k < spots.size(); ++k) {
    if (spots[k].value(from) != spots[k].value(to)) changed.push_back(k);
  }
  if (changed.empty()) return text;
  // A new file (or an empty one) gets every setting, so that a player sees what there is.
  const std::size_t bom = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  if (text.find_first_not_of(" \t\r\n", bom) == std::string::npos) return PrintSettings(to);
  Settings ignored;
  const std::vector<SeenLine> lines = ScanSettings(text, "", nullptr, is_key_name, ignored);
  // Where each setting is now: the last line that set it, for it is the one that counts.
  std::vector<std::optional<std::size_t>> set_at(spots.size());
  // Where a line for a section goes: after the last line of its last block that is neither
  // blank nor a comment (the comments above the next section belong to it).
  std::map<std::string, std::size_t> section_end;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const SeenLine& line = lines[i];
    if (line.heading || line.setting) section_end[line.section] = i;
    if (!line.applied) continue;
    for (std::size_t k = 0; k < spots.size(); ++k) {
      if (line.section == spots[k].section && line.name == spots[k].name) set_at[k] = i;
    }
  }
  const std::string newline = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  // The edits, made from the last line up, so that the earlier lines' places hold.
  std::map<std::size_t, std::string> replaced;            // line -> its new text
  std::map<std::size_t, std::vector<std::string>> added;  // line -> lines after it
  std::map<std::string, std::vector<std::string>> new_sections;
  std::vector<std::string> section_order;
  for (const std::size_t k : changed) {
    const SettingSpot& spot = spots[k];
    const std::string value = spot.value(to);
    if (set_at[k]) {
      const SeenLine& line = lines[*set_at[k]];
      // The value alone is rewritten: the name, the spacing and what follows it stay.
      std::string edited = text.substr(line.begin, line.value_begin - line.begin);
      if (line.value_begin == line.value_end && !value.empty() &&
          (edited.empty() || edited.back() != ' ')) {
        edited += ' ';
      }
      edited += value;
      edited += text.substr(line.value_end, line.end - line.value_end);
      replaced[*set_at[k]] = edited;
    } else if (const auto end = section_end.find(spot.section); end != section_end.end()) {
      added[end->second].push_back(SettingLine(spot.name, value));
    } else {
      if (!new_sections.contains(spot.section)) section_order.push_back(spot.section);
      new_sections[spot.section].push_back(SettingLine(spot.name, value));
    }
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const SeenLine& line = lines[i];
    const auto edit = replaced.find(i);
    out += edit != replaced.end() ? edit->second : text.substr(line.begin, line.end - line.begin);
    const bool last = line.end == text.size();
    const auto more = added.find(i);
    if (more == added.end()) {
      if (!last) out += '\n';
      continue;
    }
    // A line with "\r" before its "\n" keeps it; the added ones follow the text's style.
    out += last ? newline : "\n";
    for (const std::string& setting : more->second) out += setting + newline;
    if (last) break;
  }
  if (!section_order.empty()) {
    if (!out.empty() && out.back() != '\n') out += newline;
    for (const std::string& section : section_order) {
      out += newline + "[" + section + "]" + newline;
      for (const std::string& setting : new_sections[section]) out += setting + newline;
    }
  }
  return out;
}

std::string SettingsPath(const std::string& config_file, bool no_config,
                         const std::function<std::string(const char*)>& env) {
  // Tested before config_file, so WANDER_NO_CONFIG=1 also rules out a file named outright.
  if (no_config || env("WANDER_NO_CONFIG") == "1") return "";
  if (!config_file.empty()) return config_file;
  return UserFilePath(env, "XDG_CONFIG_HOME", ".config", "settings.ini");
}

Settings LoadSettings(KeyValueStore& store, const SettingsWarning& warn,
                      const KeyNameCheck& is_key_name) {
  try {
    const std::optional<std::string> text = store.Read(kSettingsKey);
    if (!text) return Settings{};
    return ParseSettings(*text, store.NameOf(kSettingsKey), warn, is_key_name);
  } catch (const Error& e) {
    // Saving never replaces a file it could not read: the player's own lines are in it.
    warn(std::string(e.what()) + "; using the default settings, and no change is kept this run");
    return Settings{};
  }
}

void SaveSettings(KeyValueStore& store, const Settings& from, const Settings& to,
                  const SettingsWarning& warn, const KeyNameCheck& is_key_name) {
  if (!store.Keeps(kSettingsKey)) return;
  try {
    store.Change(kSettingsKey, [&](const std::optional<std::string>& text) {
      return std::optional<std::string>(
          UpdateSettingsText(text.value_or(""), from, to, is_key_name));
    });
  } catch (const Error& e) {
    warn(std::string(e.what()) + "; the settings are not saved");
  }
}

Settings LoadSettings(const std::string& path, const SettingsWarning& warn,
                      const KeyNameCheck& is_key_name) {
  FileStore store = PlayerFiles(path, "");
  return LoadSettings(store, warn, is_key_name);
}

void SaveSettings(const std::string& path, const Settings& from, const Settings& to,
                  const SettingsWarning& warn, const KeyNameCheck& is_key_name) {
  FileStore store = PlayerFiles(path, "");
  SaveSettings(store, from, to, warn, is_key_name);
}

}  // namespace wander
