// SPDX-License-Identifier: MIT
#include "game/options.h"

#include <charconv>
#include <functional>
#include <string_view>

#ifndef WANDER_VERSION
// Turns the command line into an Options value and supplies the help and version texts.
// ParseOptions looks up the part of each argument before "=" in OptionTable; the row found says
// whether a value is needed, and its apply function checks the value and stores it. An argument
// that matches no row may still be the one LEVEL. A fault leaves as a UsageError, so the caller
// never receives half-filled options. This fallback stands when the build defines no version.
#define WANDER_VERSION "unknown"
#endif

namespace wander {
namespace {

// A whole number from 1 to kMaxScale, or nothing.
std::optional<int> ScaleValue(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "3x" yields 3 with the end short
  // of the text and is refused. A number too large for int comes back as an error in ec.
  if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxScale) {
    return std::nullopt;
  }
  return value;
}

// A level played alone: a level text, a Tiled map or a level file.
bool IsLevelSource(std::string_view arg) {
  // A leading "-" rules out a level, so a mistyped option such as "-x.txt" is reported as an
  // unknown option.
  return !arg.starts_with("-") &&
         (arg.ends_with(".txt") || arg.ends_with(".tmj") || arg.ends_with(".dat"));
}

// One option: its name with the dashes, whether it needs a value, and the function that stores it.
// For an option without a value, apply is handed an empty string.
struct OptionRow {
  std::string_view name;
  bool takes_value;
  std::function<void(Options&, const std::string&)> apply;
};

// The table is built at the first call and lives until the program ends, so ParseOptions may keep
// a pointer to a row.
const std::vector<OptionRow>& OptionTable() {
  static const std::vector<OptionRow> table = {
      {"--help", false, [](Options& o, const std::string&) { o.help = true; }},
      {"--version", false, [](Options& o, const std::string&) { o.version = true; }},
      {"--fullscreen", false, [](Options& o, const std::string&) { o.fullscreen = true; }},
      {"--no-config", false, [](Options& o, const std::string&) { o.no_config = true; }},
      {"--mute", false, [](Options& o, const std::string&) { o.mute = true; }},
      {"--watch", false, [](Options& o, const std::string&) { o.watch = true; }},
      {"--no-title", false, [](Options& o, const std::string&) { o.no_title = true; }},
      {"--scale", true,
       [](Options& o, const std::string& v) {
         // ScaleValue's empty result is stored before the test; that does no harm, because the
         // throw abandons the whole Options.
         o.scale = ScaleValue(v);
         if (!o.scale) {
           throw UsageError("--scale wants a whole number from 1 to " + std::to_string(kMaxScale) +
                            ", not \"" + v + "\"");
         }
       }},
      {"--dir", true,
       [](Options& o, const std::string& v) {
         // An empty value can arrive as "--dir=". It is refused because an empty dir already means
         // that no folder was given.
         if (v.empty()) throw UsageError("--dir wants a folder");
         o.dir = v;
       }},
      {"--level", true,
       [](Options& o, const std::string& v) {
         int value = 0;
         const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
         // Zero is refused because it is the field's value for no choice. There is no upper bound
         // here, since the number of levels is not known while the options are read.
         if (ec != std::errc() || end != v.data() + v.size() || value < 1) {
           throw UsageError("--level wants a level number from 1, not \"" + v + "\"");
         }
         o.level = value;
       }},
      {"--record", true,
       [](Options& o, const std::string& v) {
         // Empty is the field's default, so an empty name could not be told from the option being
         // absent. The same holds for --replay and --config.
         if (v.empty()) throw UsageError("--record wants a file name");
         o.record = v;
       }},
      {"--replay", true,
       [](Options& o, const std::string& v) {
         if (v.empty()) throw UsageError("--replay wants a file name");
         o.replay = v;
       }},
      {"--config", true,
       [](Options& o, const std::string& v) {
         if (v.empty()) throw UsageError("--config wants a file name");
         o.config_file = v;
       }},
  };
  return table;
}

}  // namespace

// Arguments are taken from left to right and each apply overwrites its field, so of two "--scale"
// options the last one counts. A second LEVEL is an error instead.
Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::size_t equals = arg.find('=');
    // Without "=" the position is npos, and substr then returns the whole argument.
    const std::string name = arg.substr(0, equals);
    const OptionRow* row = nullptr;
    for (const OptionRow& candidate : OptionTable()) {
      if (candidate.name == name) row = &candidate;
    }
    if (row == nullptr) {
      // The whole argument is tested, not the part before "=", so "a=b.txt" can be a level. Once
      // level_file is set, another level falls through to the error below.
      if (IsLevelSource(arg) && options.level_file.empty()) {
        options.level_file = arg;
        continue;
      }
      if (arg.empty() || arg[0] != '-') throw UsageError("unexpected argument \"" + arg + "\"");
      throw UsageError("unknown option \"" + name + "\"");
    }
    std::string value;
    if (equals != std::string::npos) {
      // The test is for the "=" itself, so "--mute=" is refused as well as "--mute=1".
      if (!row->takes_value) throw UsageError(name + " takes no value");
      // Only the first "=" separates: "--dir=a=b" gives the folder "a=b".
      value = arg.substr(equals + 1);
    } else if (row->takes_value) {
      if (i + 1 >= args.size()) throw UsageError(name + " wants a value");
      // The next argument is taken as it stands, even if it begins with "-", and the increment
      // keeps the loop from reading it again as an option.
      value = args[++i];
    }
    row->apply(options, value);
  }
  // This waits until the loop is done because LEVEL may come after --watch.
  if (options.watch && options.level_file.empty()) {
    throw UsageError("--watch wants a LEVEL to watch (a .txt, .tmj or .dat file)");
  }
  return options;
}

// The limit of --scale is put in from kMaxScale, so the text follows the constant. The other lines
// are written by hand and must be kept in step with OptionTable.
std::string HelpText() {
  return "Usage: wander [OPTION]... [LEVEL]\n"
         "A tile platform game: figures walk on their own; the arrows spawn, steer and jump them.\n"
         "With LEVEL (a level text .txt, a Tiled map .tmj or a level file .dat) it plays that\n"
         "level alone, with the gfx.png of the game folder it stands in, else the installed one.\n"
         "\n"
         "Options:\n"
         "  --help          show this help and end\n"
         "  --version       show the version and end\n"
         "  --fullscreen    start in fullscreen\n"
         "  --scale K       open the window at K times 200x150 (1 to " +
         std::to_string(kMaxScale) +
         ")\n"
         "  --config FILE   read and write the settings in FILE\n"
         "  --no-config     read and write no settings file (so does WANDER_NO_CONFIG=1)\n"
         "  --dir DIR       play the game folder DIR (gfx.png and maps/); by default the\n"
         "                  current directory if it holds a game, else the installed one\n"
         "  --level N       start the game at level N of the folder's list\n"
         "  --no-title      start straight in play, without the title screen (so do --level,\n"
         "                  --replay and the setting title = off)\n"
         "  --mute          start with the sound off\n"
         "  --record FILE   write the run's key presses to FILE, a script wander-sim plays\n"
         "  --replay FILE   play the key presses of FILE instead of the keyboard's\n"
         "  --watch         read LEVEL again each time it is saved: the figure starts again at\n"
         "                  the spawn; a file that is refused is told on the screen and the\n"
         "                  level before it plays on\n"
         "\n"
         "Keys (the settings file can change them):\n"
         "  Left, Right / A, D     spawn a figure, set its direction\n"
         "  Up / W                 jump, jump again in the air\n"
         "  Down / S               drop, slide\n"
         "  Backspace              give up the figure\n"
         "  P, Pause               pause and go on\n"
         "  F11, Alt+Enter         fullscreen and back\n"
         "  M                      sound off and on\n"
         "  PageDown, PageUp       choose the first level, before the first spawn\n"
         "  Escape                 quit (in the menus: back)\n"
         "\n"
         "Menus: arrows or W A S D, Enter or Space to choose, Backspace or Escape to go back;\n"
         "the mouse points and clicks; a pad's D-pad or stick, A to choose, B to go back.\n"
         "\n"
         "Gamepad:\n"
         "  D-pad, left stick      Left, Right, Up, Down\n"
         "  A (south)              Up\n"
         "  B (east)               Down\n"
         "  X, Y (west, north)     give up the figure\n"
         "  Start                  pause and go on\n"
         "  RB, LB (shoulders)     choose the first level, before the first spawn\n"
         "  Back                   quit\n"
         "\n"
         "Settings: $XDG_CONFIG_HOME/wander/settings.ini (default ~/.config/wander/settings.ini).\n"
         "Progress: $XDG_DATA_HOME/wander/progress.ini (default ~/.local/share/wander/).\n";
}

// WANDER_VERSION has to expand to a string, quotes included, for this to compile.
std::string VersionText() { return std::string("wander ") + WANDER_VERSION + "\n"; }

}  // namespace wander
