// The windowed game. Its game folder (gfx.png and maps/) is --dir, else the working directory
// if it holds a game, else the installed one (game/game_folder.h). Its options are in
// game/options.h (--help lists them); the environment it reads is SDL_VIDEODRIVER (to tell a
// chosen off-screen driver from a missing display), WANDER_PASS_LOG (the opt-in pace log),
// WANDER_SUMMARY_LOG (an opt-in file for the run's last state, the line wander-sim ends with),
// the places of the settings and the progress files (game/settings.h, game/progress.h) and
// WANDER_TEST_PAD (tests only).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "error.h"
#include "game/game_folder.h"
#include "game/input_script.h"
#include "game/level_select.h"
#include "game/options.h"
#include "game/pass.h"
#include "game/pass_events.h"
#include "game/pass_log.h"
#include "game/progress.h"
#include "game/recording.h"
#include "game/settings.h"
#include "game/sound_bank.h"
#include "game/summary_line.h"
#include "level/folder_store.h"
#include "level/level_pack.h"
#include "platform/canvas.h"
#include "platform/cell_image.h"
#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/png.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/tick_timer.h"
#include "platform/sdl/virtual_pad.h"
#include "render/pause_picture.h"
#include "world.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// A --level past the folder's list: a fault of the command line, told with the range.
struct LevelOutOfRange : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

void Warn(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// The level list's key for the progress and the recordings; empty (no progress kept) when a
// level cannot be read now: its load tells why, if the game gets there, once.
std::string KeyOfLevels(const wander::World& world, const wander::LevelStore& store) {
  try {
    return wander::LevelListKey(world, store);
  } catch (const wander::Error&) {
    return "";
  }
}

// The arrows, the give-up key and the level select as one pass reads them.
wander::KeyCounts ReadPassKeys(wander::KeyInput& keys) {
  wander::KeyCounts counts;
  counts.up = keys.KeyPressCount(wander::Key::Up);
  counts.down = keys.KeyPressCount(wander::Key::Down);
  counts.left = keys.KeyPressCount(wander::Key::Left);
  counts.right = keys.KeyPressCount(wander::Key::Right);
  counts.giveup = keys.KeyPressCount(wander::Key::GiveUp);
  counts.next_level = keys.KeyPressCount(wander::Key::PageDown);
  counts.previous_level = keys.KeyPressCount(wander::Key::PageUp);
  return counts;
}

void WriteSummary(const std::string& path, const std::string& line) {
  if (path.empty()) return;
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr || std::fprintf(file, "%s\n", line.c_str()) < 0) {
    Warn(path + ": cannot write the summary");
  }
  if (file != nullptr) std::fclose(file);
}

// The first key bound to a control, as the prompts print it.
std::string PromptKey(const wander::Settings& settings, wander::Control control,
                      const char* unbound) {
  const auto& keys = settings.KeysOf(control);
  return keys.empty() ? unbound : wander::render::PromptKeyName(keys.front());
}

int RunGame(const wander::Options& options) {
  const std::string settings_path =
      wander::SettingsPath(options.config_file, options.no_config, Environment);
  const wander::Settings from_file = wander::LoadSettings(settings_path, Warn, wander::IsKeyName);
  wander::Settings settings = from_file;
  if (options.scale) settings.scale = *options.scale;
  if (options.fullscreen) settings.fullscreen = true;

  const std::string game_dir =
      wander::FindGameFolder(wander::GameFolderPlacesOfThisProgram(options.dir));
  // The picture first: a missing or bad gfx.png ends the game before any window opens. In the
  // working directory it is named as it always was.
  std::error_code ec;
  const std::string gfx =
      std::filesystem::equivalent(game_dir, ".", ec) ? "gfx.png" : game_dir + "/gfx.png";
  const wander::CellImages images = wander::CutGameCells(wander::ReadPng(gfx), gfx);
  // The level list before the window too, so that a folder without levels or a --level past
  // its end is told without a window flashing up.
  const wander::FolderStore store(game_dir);
  wander::World world;
  wander::LoadMaps(world, store);
  // A pack.ini with a bad line ends the game at once, naming the line.
  wander::ReadPack(store);
  world.gamestate = wander::kNewGame;

  // A replay plays its script's keys from its own start; the keyboard only quits, mutes and
  // pauses.
  const bool replaying = !options.replay.empty();
  wander::InputScript replay;
  if (replaying) replay = wander::InputScript::Read(options.replay);
  const std::string level_key = KeyOfLevels(world, store);
  if (replaying && !replay.level_key().empty() && replay.level_key() != level_key) {
    Warn(options.replay + ": recorded with another level list than " + game_dir +
         "'s; the run may differ");
  }
  const bool scripted_start = replaying && replay.start_level() > 0;
  const std::int32_t start_level =
      scripted_start ? replay.start_level() : std::max(options.level, 1);
  if (start_level > world.levelcount) {
    throw LevelOutOfRange((scripted_start ? options.replay + ": start " : "--level ") +
                          std::to_string(start_level) + ": " + game_dir + " has levels 1 to " +
                          std::to_string(world.levelcount));
  }
  if (start_level > 1) wander::StartGameAtLevel(world, start_level);

  // Progress is kept from real play only, never from a replay.
  const std::string progress_path =
      replaying || level_key.empty() ? "" : wander::ProgressPath(options.no_config, Environment);
  wander::ProgressKeeper progress(progress_path, level_key, Warn);
  // A script without a reach chooses nothing but its start: level 1 at most.
  const std::int32_t reach = std::max(replaying ? replay.reach() : progress.furthest() + 1, 1);
  wander::LevelSelect level_select(reach);
  wander::Recording recording;
  if (!options.record.empty()) {
    recording = wander::Recording(options.record, level_key, start_level, reach);
  }

  wander::SdlVideo video(!Environment("SDL_VIDEODRIVER").empty());
  wander::TickTimer timer(50.0);
  wander::SdlWindow window(settings.scale, settings.fullscreen);
  wander::SdlKeys keys(settings.keys);
  wander::PassLog pass_log(Environment("WANDER_PASS_LOG"));
  // Only the end-to-end tests set this: a virtual pad that presses the buttons it names.
  std::optional<wander::ScriptedPad> test_pad;
  if (const std::string script = Environment("WANDER_TEST_PAD"); !script.empty()) {
    test_pad.emplace(script);
  }

  // Sound: the passes' events, mixed while SDL's device pulls the frames. Silent without a
  // device. A player may remove a sound file (silence for its event) or put in their own; one
  // that cannot be played is one warning and silence.
  wander::Mixer mixer;
  mixer.SetVolume(settings.volume);
  mixer.SetMuted(settings.mute || options.mute);
  // The clips outlive the audio device: its callback may mix them until the device is closed.
  wander::SoundBank sounds;
  wander::SdlAudio audio(mixer);
  if (audio.open()) {
    sounds = wander::LoadSoundBank("sounds", [&](const std::string& stored) {
      std::vector<std::uint8_t> bytes;
      try {
        bytes = store.Read(stored);
      } catch (const wander::Error&) {
        return wander::Clip{};  // not there
      }
      try {
        return wander::SdlAudio::LoadClip(bytes, store.NameOf(stored));
      } catch (const wander::Error& e) {
        Warn(e.what());
        return wander::Clip{};
      }
    });
  }
  wander::PassWatch sound_watch;

  // What the window looks like is remembered when the player changes it in the game; the
  // command line's --scale and --fullscreen alone are not.
  // Only what changed is written, into the file as the player keeps it.
  wander::Settings remembered = from_file;
  auto remember_window = [&] {
    wander::Settings changed = remembered;
    changed.fullscreen = window.fullscreen();
    changed.scale = window.windowed_scale();
    wander::SaveSettings(settings_path, remembered, changed, Warn, wander::IsKeyName);
    remembered = changed;
  };

  const std::string go_on_key = PromptKey(settings, wander::Control::Pause, "P");
  const std::string quit_key = PromptKey(settings, wander::Control::Quit, "ESC");
  wander::Canvas canvas;
  wander::Canvas paused_picture;
  bool paused = false;
  wander::ScriptedKeys pass_keys;
  std::int64_t pass = 0;  // passes of play, as wander-sim counts them: a paused one is none
  // Escape is read as held; the close box is asked only while Escape is up. A replay ends
  // after its last pass.
  while (!keys.KeyHeld(wander::Key::Escape) && !keys.CloseRequested() &&
         !(replaying && pass > replay.LastPass())) {
    pass_log.PassStarts();
    if (test_pad) test_pad->Pass();
    if (keys.TakePresses(wander::Control::Fullscreen) % 2 == 1) {
      window.ToggleFullscreen();
      remember_window();
    }
    const bool was_paused = paused;
    if (keys.TakePresses(wander::Control::Pause) % 2 == 1) paused = !paused;
    // Coming back to the window stays paused until the player says so.
    if (keys.TakeFocusLost() && settings.pause_on_focus_loss) paused = true;
    // Nothing pressed during a pause reaches the game: it goes on exactly where it stopped.
    if (paused || was_paused) keys.DropPresses();
    if (paused) {
      if (!was_paused) {
        paused_picture = canvas;
        wander::render::DrawPaused(paused_picture, go_on_key, quit_key);
      }
      // M still mutes and unmutes while paused.
      if (keys.KeyPressCount(wander::Key::Mute) % 2 == 1) {
        audio.Lock();
        mixer.SetMuted(!mixer.muted());
        audio.Unlock();
      }
      window.Present(paused_picture);
    } else {
      sound_watch.PassStarts(world);
      const wander::KeyCounts counts = replaying ? replay.KeysOf(pass) : ReadPassKeys(keys);
      recording.Pass(pass, counts);
      level_select.BeforePass(world, counts.next_level, counts.previous_level);
      pass_keys.SetPass(counts);
      wander::RunPass(world, store, pass_keys, canvas, images,
                      [&](const wander::World& w) { sound_watch.BeforeUpdate(w); });
      level_select.AfterPass(world);
      progress.AfterPass(world);
      ++pass;
      const bool toggle_mute = keys.KeyPressCount(wander::Key::Mute) % 2 == 1;
      audio.Lock();
      if (toggle_mute) mixer.SetMuted(!mixer.muted());
      wander::PlayPassEvents(sound_watch.PassEnded(world), sounds, mixer);
      audio.Unlock();
      window.Present(canvas);
    }
    timer.WaitTick(keys);
  }
  if (window.windowed_scale() != settings.scale) remember_window();
  WriteSummary(Environment("WANDER_SUMMARY_LOG"), wander::SummaryLine(pass, world));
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
  } catch (const LevelOutOfRange& e) {
    std::fprintf(stderr, "wander: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
