// SPDX-License-Identifier: MIT
#include "game/app.h"

#include <algorithm>

#include "error.h"
#include "level/level_pack.h"
#include "render/notice_picture.h"
#include "render/pause_picture.h"

namespace wander {
namespace {

// The first key bound to a control, as the prompts print it.
std::string PromptKey(const Settings& settings, Control control, const char* unbound) {
  const auto& keys = settings.KeysOf(control);
  return keys.empty() ? unbound : render::PromptKeyName(keys.front());
}

// Nothing pressed during a pause reaches the game: it goes on exactly where it stopped.
PassInput WithoutPresses(PassInput input) {
  const PassInput none;
  input.up = input.down = input.left = input.right = none.up;
  input.giveup = input.next_level = input.previous_level = none.giveup;
  input.enter = input.back = none.enter;
  return input;
}

bool Odd(int presses) { return presses % 2 == 1; }

// The level pack, read once for the level list's names and the levels' songs. A pack.ini the
// game could not read has been told of by the shells: its levels are named after their files
// then, and play their terrain's songs.
LevelPack PackOrFileNames(const LevelStore& levels, const std::vector<std::string>& maps) {
  try {
    return ReadPack(levels);
  } catch (const Error&) {
    LevelPack pack;
    for (const std::string& stored : maps) {
      const std::string file = stored.substr(stored.find('\\') + 1);
      pack.levels.push_back({file, LevelNameFromFile(file), "", 0});
    }
    return pack;
  }
}

}  // namespace

App::App(Platform& platform, AppSetup setup)
    : platform_(platform),
      warn_(setup.warn),
      remembered_(
          LoadSettings(platform.store(), warn_,
                       [&platform](const std::string& name) { return platform.IsKeyName(name); })),
      settings_(remembered_),
      pass_log_(setup.pass_log) {
  if (setup.scale) settings_.scale = *setup.scale;
  if (setup.fullscreen) settings_.fullscreen = true;
  if (setup.mute) settings_.mute = true;
  // The picture is read once: play, the attract mode and the menus all draw with it.
  if (setup.images) {
    images_ = setup.images();
    setup.images = [cells = images_] { return cells; };
  }
  const bool title = setup.title && settings_.title && !setup.replay;
  const std::shared_ptr<const LevelStore> levels = setup.levels;
  play_ = std::make_unique<PlayMode>(setup, platform_.store());
  const LevelPack pack = PackOrFileNames(*levels, play_->world().maps);
  for (const PackLevel& level : pack.levels) level_names_.push_back(level.name);
  if (title) {
    FrontFacts facts;
    facts.level_names = level_names_;
    facts.page = setup.page;
    front_ = std::make_unique<FrontDoor>(facts, settings_);
    attract_ = std::make_unique<Attract>(levels, images_, warn_);
  }
  pause_ = std::make_unique<PauseMode>(PromptKey(settings_, Control::Pause, "P"),
                                       PromptKey(settings_, Control::Quit, "ESC"));
  current_ = play_.get();
  platform_.Start({{settings_.fullscreen, settings_.scale}, settings_.keys});
  sound_ = std::make_unique<AppSound>(
      platform_.audio(), *setup.levels, pack, setup.sound_files,
      AppSound::Levels{settings_.volume, settings_.music_volume, setup.music, settings_.mute},
      warn_);
  play_->set_sound(sound_.get());
  reload_ = std::move(setup.reload);
  if (reload_ && !setup.watch_file.empty()) platform_.WatchFile(setup.watch_file);
  if (front_) OpenFront(false);
}

void App::ReloadLevel() {
  refused_ = reload_();
  if (!refused_.empty()) {
    warn_(refused_);
    return;
  }
  try {
    play_->RestartLevel();
  } catch (const Error& e) {
    refused_ = e.what();
    warn_(refused_);
  }
}

bool App::Pass() {
  if (play_->ReplayOver()) return false;
  pass_log_.PassStarts();
  PassInput input = platform_.TakeInput();
  if (input.close_requested) return false;
  if (front_ && input.pad_used) front_->facts().pad_last = *input.pad_used;
  if (Odd(input.fullscreen)) {
    platform_.ToggleFullscreen();
    RememberWindow();
  }
  // M mutes and unmutes on every screen.
  if (in_front_) {
    if (Odd(input.mute)) ToggleMute();
    bool go_on = true;
    const Canvas& picture = FrontPass(input, go_on);
    if (!go_on) return false;
    // The title's song plays on; the pause menu holds the sound as a pause does.
    sound_->AfterPass(in_front_ && !from_pause_);
    TakeWindowScale();
    Show(picture);
    return true;
  }
  // In play Escape ends the game at the pass it is down, a tap too; one still held from a menu
  // counts once it has been let go.
  if (!input.quit_held) quit_armed_ = true;
  if ((input.quit_held && quit_armed_) || input.back > 0) return false;
  if (front_) {
    // The pause menu, where the game has menus; after a game over, the key of a new game leads
    // to the title.
    if (Odd(input.pause) || (input.focus_lost && settings_.pause_on_focus_loss) ||
        (world().gamestate == kGameOver && input.up > 0)) {
      if (Odd(input.mute)) ToggleMute();
      OpenFront(world().gamestate != kGameOver);
      bool go_on = true;
      const Canvas& picture = FrontPass(PassInput{}, go_on);
      sound_->AfterPass(false);
      Show(picture);
      return true;
    }
  }
  const bool was_paused = paused();
  UpdatePause(input);
  if (was_paused || paused()) input = WithoutPresses(input);
  if (Odd(input.mute)) ToggleMute();
  if (input.watched_file_changed && reload_) ReloadLevel();
  const Canvas* picture = &current_->Pass(input);
  // A refused level stays told until a good one is saved.
  if (!refused_.empty()) {
    noticed_ = *picture;
    render::DrawNotice(noticed_, "level not loaded:", refused_);
    picture = &noticed_;
  }
  sound_->AfterPass(!paused());
  TakeWindowScale();
  if (front_) UpdateWindowTitle();
  // Play's canvas left alone by a pass that had nothing new to draw is not looked at again.
  Show(*picture, refused_.empty() && current_ == play_.get() && !play_->redrawn());
  return true;
}

void App::Show(const Canvas& picture, bool unchanged) {
  if (unchanged && &picture == presented_) {
    platform_.PresentUnchanged(picture);
  } else {
    platform_.Present(picture);
  }
  presented_ = &picture;
}

void App::UpdatePause(const PassInput& input) {
  bool pause = paused();
  if (Odd(input.pause)) pause = !pause;
  // Coming back to the window stays paused until the player says so.
  if (input.focus_lost && settings_.pause_on_focus_loss) pause = true;
  if (pause == paused()) return;
  if (pause) {
    pause_->Begin(play_->canvas());
    current_ = pause_.get();
  } else {
    current_ = play_.get();
  }
  sound_->SetPaused(pause);
}

void App::SetMusicVolume(int percent) {
  sound_->SetMusicVolume(percent);
  settings_.music_volume = sound_->music_volume();
  Settings changed = remembered_;
  changed.music_volume = settings_.music_volume;
  Remember(changed);
}

void App::ToggleMute() {
  sound_->ToggleMute();
  settings_.mute = sound_->muted();
  if (front_) front_->SetSettings(settings_);
  Settings changed = remembered_;
  changed.mute = settings_.mute;
  Remember(changed);
}

void App::SetVolume(int percent) {
  sound_->SetVolume(percent);
  settings_.volume = std::clamp(percent, 0, 100);
  Settings changed = remembered_;
  changed.volume = settings_.volume;
  Remember(changed);
}

void App::TakeWindowScale() {
  // A window resized by the player is remembered once its whole factor changes.
  if (const std::optional<WindowState> window = platform_.window();
      window && window->scale != settings_.scale) {
    settings_.scale = window->scale;
    RememberWindow();
  }
}

void App::RememberWindow() {
  const std::optional<WindowState> window = platform_.window();
  if (!window) return;
  settings_.fullscreen = window->fullscreen;
  if (front_) front_->SetSettings(settings_);
  Settings changed = remembered_;
  changed.fullscreen = window->fullscreen;
  changed.scale = window->scale;
  Remember(changed);
}

void App::Remember(const Settings& changed) {
  // Only what changed is written, into the file as the player keeps it.
  SaveSettings(platform_.store(), remembered_, changed, warn_,
               [this](const std::string& name) { return platform_.IsKeyName(name); });
  remembered_ = changed;
}

void App::Finish() { play_->Finish(); }

}  // namespace wander
