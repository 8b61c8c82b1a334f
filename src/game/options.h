// SPDX-License-Identifier: MIT
#pragma once
// wander's command line. Each option is one row of a table in options.cpp, so that adding one
// is adding a row, a field here and a line of the help text.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wander {

struct Options {
  bool help = false;         // --help: print the usage and the controls, then end
  bool version = false;      // --version: print the version, then end
  bool fullscreen = false;   // --fullscreen: start in fullscreen whatever the settings say
  std::optional<int> scale;  // --scale K: open the window at K x 200 by K x 150
  std::string config_file;   // --config FILE: the settings file to read and write instead
  bool no_config = false;    // --no-config: read and write no settings file
  std::string dir;           // --dir DIR: the game folder; empty: look for one
  int level = 0;             // --level N: start the game at level N (1-based); 0: the first
  bool mute = false;         // --mute: start with the sound off, whatever the settings say
  std::string record;        // --record FILE: write the run's key presses as an input script
  std::string replay;        // --replay FILE: play an input script instead of the keyboard
  std::string level_file;    // LEVEL: play this level text, Tiled map or level file alone
  bool watch = false;        // --watch: read LEVEL again whenever it is saved
  bool no_title = false;     // --no-title: start straight in play, without the title screen
};

// A command line the game cannot follow; what() says why, for "wander: <what>".
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest window scale that --scale and the settings accept.
inline constexpr int kMaxScale = 16;

// `args` without the program's name. Options may be given as "--name VALUE" or "--name=VALUE".
// Throws UsageError on an unknown option, a missing or bad value, a stray argument (one LEVEL,
// a name ending in .txt, .tmj or .dat, may stand among them), or --watch without a LEVEL.
Options ParseOptions(const std::vector<std::string>& args);

// What --help prints: the options, every key and every pad button.
std::string HelpText();
// What --version prints, one line.
std::string VersionText();

}  // namespace wander
