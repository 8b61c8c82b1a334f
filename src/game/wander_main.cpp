// SPDX-License-Identifier: MIT
// The windowed game. Its game folder (gfx.png and maps/) is --dir, else the working directory
// if it holds a game, else the installed one (game/game_folder.h). `wander LEVEL` plays one
// level from its source instead (game/source_play/source_level_store.h), --watch reading it again
// on every save. Its options are in game/options.h (--help lists them); the environment it reads is
// SDL_VIDEODRIVER (to tell a chosen off-screen driver from a missing display), WANDER_PASS_LOG (the
// opt-in pace log), WANDER_SUMMARY_LOG (an opt-in file for the run's last state, the line
// wander-sim ends with), the places of the settings and the progress files (game/settings.h,
// game/progress.h) and WANDER_TEST_PAD (tests only).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "game/app.h"
#include "game/game_folder.h"
#include "game/options.h"
#include "game/pass_schedule.h"
#include "game/progress.h"
#include "game/source_play/source_level_store.h"
#include "game/summary_line.h"
#include "level/folder_store.h"
#include "level/level_pack.h"
#include "platform/file_store.h"
#include "platform/png.h"
#include "platform/sdl/sdl_platform.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void Warn(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

int RunGame(const wander::Options& options) {
  wander::SdlPlatform platform(
      std::make_unique<wander::FileStore>(wander::PlayerFiles(
          wander::SettingsPath(options.config_file, options.no_config, Environment),
          wander::ProgressPath(options.no_config, Environment))),
      !Environment("SDL_VIDEODRIVER").empty(), Environment("WANDER_TEST_PAD"));
  wander::AppSetup setup;
  const wander::GameFolderPlaces places = wander::GameFolderPlacesOfThisProgram(options.dir);
  std::string game_dir;
  if (options.level_file.empty()) {
    game_dir = wander::FindGameFolder(places);
    setup.levels = std::make_shared<wander::FolderStore>(game_dir);
  } else {
    // One level from its source, compiled in memory; the picture and the sounds of --dir, or
    // of the game folder the source stands in, or of the installed game.
    game_dir = options.dir.empty() ? wander::GameFolderForLevel(options.level_file, places)
                                   : wander::FindGameFolder(places);
    auto level = std::make_shared<wander::SourceLevelStore>(options.level_file, game_dir);
    if (options.watch) {
      setup.watch_file = options.level_file;
      setup.reload = [level] { return level->Reload(); };
    }
    setup.levels = level;
  }
  // A pack.ini with a bad line ends the game at once, naming the line.
  wander::ReadPack(*setup.levels);
  // In the working directory the picture is named as it always was.
  std::error_code ec;
  const std::string gfx =
      std::filesystem::equivalent(game_dir, ".", ec) ? "gfx.png" : game_dir + "/gfx.png";
  setup.images = [gfx] { return wander::CutGameCells(wander::ReadGfx(gfx), gfx); };
  setup.folder_name = options.level_file.empty() ? game_dir : options.level_file;
  setup.level_list_name = setup.folder_name + "'s";
  setup.level = options.level;
  if (!options.replay.empty()) setup.replay = wander::InputScript::Read(options.replay, Warn);
  setup.replay_name = options.replay;
  setup.record = options.record;
  setup.mute = options.mute;
  setup.scale = options.scale;
  setup.fullscreen = options.fullscreen;
  setup.pass_log = Environment("WANDER_PASS_LOG");
  // The title opens the game unless it is to start straight in play (a level of its own too).
  setup.title = !options.no_title && options.level == 0 && options.replay.empty() &&
                options.level_file.empty();
  setup.warn = Warn;
  const auto app = std::make_unique<wander::App>(platform, std::move(setup));
  wander::RunOnTimer(*app, platform);
  app->Finish();
  wander::WriteSummaryLine(Environment("WANDER_SUMMARY_LOG"),
                           wander::SummaryLine(app->passes(), app->world()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  wander::Options options;
  try {
    options = wander::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const wander::UsageError& e) {
    std::fprintf(stderr, "wander: %s (wander --help lists the options)\n", e.what());
    return 2;
  }
  if (options.help) {
    std::fputs(wander::HelpText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(wander::VersionText().c_str(), stdout);
    return 0;
  }
  try {
    return RunGame(options);
  } catch (const wander::LevelOutOfRange& e) {
    std::fprintf(stderr, "wander: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
