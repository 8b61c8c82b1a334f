// The windowed game. Its game folder is the working directory: gfx.png and maps/ are read from
// there. Its options are in game/options.h (--help lists them); the environment it reads is
// SDL_VIDEODRIVER (to tell a chosen off-screen driver from a missing display), WANDER_PASS_LOG
// (the opt-in pace log) and the settings file's place (game/settings.h).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "game/options.h"
#include "game/pass.h"
#include "game/pass_log.h"
#include "game/settings.h"
#include "level/folder_store.h"
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "platform/files.h"
#include "platform/png.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/tick_timer.h"
#include "world.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void Warn(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

int RunGame(const wander::Options& options) {
  const std::string settings_path =
      wander::SettingsPath(options.config_file, options.no_config, Environment);
  wander::Settings settings = wander::LoadSettings(settings_path, Warn, wander::IsKeyName);
  if (options.scale) settings.scale = *options.scale;
  if (options.fullscreen) settings.fullscreen = true;

  // The picture first: a missing or bad gfx.png ends the game before any window opens.
  const wander::CellImages images = wander::CutGameCells(wander::ReadPng("gfx.png"), "gfx.png");

  wander::SdlVideo video(!Environment("SDL_VIDEODRIVER").empty());
  wander::TickTimer timer(50.0);
  wander::SdlWindow window;
  wander::SdlKeys keys;
  wander::PassLog pass_log(Environment("WANDER_PASS_LOG"));

  const wander::FolderStore store(wander::CurrentDirectory());
  wander::World world;
  wander::LoadMaps(world, store);
  world.gamestate = wander::kNewGame;

  wander::Canvas canvas;
  // Escape is read as held; the close box is asked only while Escape is up.
  while (!keys.KeyHeld(wander::Key::Escape) && !keys.CloseRequested()) {
    pass_log.PassStarts();
    wander::RunPass(world, store, keys, canvas, images);
    window.Present(canvas);
    timer.WaitTick(keys);
  }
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
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
