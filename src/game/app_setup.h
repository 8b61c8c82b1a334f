// SPDX-License-Identifier: MIT
#pragma once
// What a shell hands the App: the game folder and how to read it, and the command line's say.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "error.h"
#include "game/app_sound.h"
#include "game/input_script.h"
#include "level/level_store.h"
#include "platform/cell_image.h"

namespace wander {

// Gets one warning line, already "FILE[:LINE]: fault".
using Warning = std::function<void(const std::string&)>;

struct AppSetup {
  std::shared_ptr<const LevelStore> levels;
  // Reads gfx.png into the cells (after the settings are read, before any window opens);
  // without one the frame draws no cells.
  std::function<CellImages()> images;
  // How messages name the game folder ("DIR has levels 1 to 12") and its level list ("recorded
  // with another level list than LIST").
  std::string folder_name;
  std::string level_list_name;
  std::int32_t level = 1;  // --level: the first level of the first game
  // --replay: the script played instead of the player's keys, and its file's name.
  std::optional<InputScript> replay;
  std::string replay_name;
  // Whether the run ends when the replay has played its passes (wander-sim counts its own).
  bool end_with_replay = true;
  std::string record;        // --record FILE
  bool mute = false;         // --mute: whatever the settings say, not remembered
  std::optional<int> scale;  // --scale, not remembered
  bool fullscreen = false;   // --fullscreen, not remembered
  bool draw = true;          // false: the passes draw no frame (wander-sim --no-draw)
  AppSound::Files sound_files = AppSound::Files::kMayLack;
  bool music = true;  // false: effects only (wander-sim --no-music)
  // Whether the furthest level done is kept (never from a replay).
  bool keep_progress = true;
  std::string pass_log;  // WANDER_PASS_LOG: when each pass began, for measuring the pace
  // Whether the game opens on its title and has its menus (the window and the page, unless
  // asked to start straight in play; never wander-sim). The settings' title = off says no too.
  bool title = false;
  bool page = false;  // the game runs in a page: no Quit on the title, no window scale
  Warning warn;
  // --watch: the level's source file, which the platform watches, and what reads it again into
  // `levels` when it is written: "" when the new level is in, else why it was refused (the
  // level before it then plays on).
  std::string watch_file;
  std::function<std::string()> reload;
};

// A first level past the folder's list: a fault of the command line or of the script.
class LevelOutOfRange : public std::invalid_argument {
 public:
  LevelOutOfRange(const std::string& what, std::int32_t asked, std::int32_t levels)
      : std::invalid_argument(what), level(asked), count(levels) {}
  // The fault as a headless run tells it of its script, naming the maps folder.
  Error OfScript(const std::string& maps_name) const {
    return Error(maps_name, "the script starts at level " + std::to_string(level) + " of " +
                                std::to_string(count));
  }
  std::int32_t level;
  std::int32_t count;
};

}  // namespace wander
