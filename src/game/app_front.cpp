// SPDX-License-Identifier: MIT
// The App's title and menus: the screens around play (game/front_door.h) over the attract mode
// or the frozen frame of play, and what their choices do to the game, the window and the sound.
#include "game/app.h"
#include "game/music.h"
#include "game/pass.h"

namespace wander {

void App::OpenFront(bool pause) {
  UpdateFacts();
  front_->SetSettings(settings_);
  in_front_ = true;
  from_pause_ = pause;
  if (pause) {
    *frozen_ = play_->canvas();
    front_->ShowPause();
    sound_->SetPaused(true);
  } else {
    front_->ShowTitle();
    attract_->Restart();
    sound_->SetPaused(false);
    sound_->PlaySong(kTitleSong);
  }
  UpdateWindowTitle();
}

void App::StartPlay(std::int32_t level) {
  // The level's song starts with its load.
  sound_->SetPaused(false);
  StartGameAtLevel(play_->world(), level);
  in_front_ = false;
  current_ = play_.get();
}

void App::UpdateFacts() {
  FrontFacts& facts = front_->facts();
  facts.furthest = play_->furthest_done();
  facts.records = play_->records();
}

void App::UpdateWindowTitle() {
  // The title and its menus are the game's; play names its level.
  const std::int32_t level = in_front_ && !from_pause_ ? 0 : world().level;
  if (level == titled_level_) return;
  titled_level_ = level;
  const bool named = level >= 1 && level <= static_cast<std::int32_t>(level_names_.size());
  platform_.SetTitle(named ? "wander - " + level_names_[static_cast<std::size_t>(level - 1)]
                           : "wander");
}

const Canvas& App::FrontPass(const PassInput& input, bool& go_on) {
  // Today's paused picture says Escape quits, and so it does.
  if (front_->screen() == Screen::kPausePicture && (input.back > 0 || input.quit_held)) {
    go_on = false;
    return *front_picture_;
  }
  const FrontCommand command = front_->Step(input.menu, input.pause);
  switch (command.kind) {
    case FrontCommand::kPlay:
      StartPlay(command.level);
      // An Escape that went back through the menus is no quit of the game it starts.
      quit_armed_ = !input.quit_held;
      break;
    case FrontCommand::kResume:
      sound_->SetPaused(false);
      in_front_ = false;
      quit_armed_ = !input.quit_held;
      break;
    case FrontCommand::kToTitle: OpenFront(false); break;
    case FrontCommand::kQuit: go_on = false; return *front_picture_;
    case FrontCommand::kSettings: TakeOptions(front_->settings()); break;
    case FrontCommand::kNone: break;
  }
  if (!in_front_) {
    // Play goes on from this pass's frame on; until then the picture stays.
    UpdateWindowTitle();
    return *front_picture_;
  }
  UpdateWindowTitle();
  const bool behind_play = from_pause_;
  front_->Draw(*front_picture_, behind_play ? *frozen_ : attract_->Pass(), images_,
               static_cast<std::int32_t>(front_passes_++));
  return *front_picture_;
}

void App::TakeOptions(const Settings& chosen) {
  if (chosen.volume != settings_.volume) sound_->SetVolume(chosen.volume);
  if (chosen.music_volume != settings_.music_volume) sound_->SetMusicVolume(chosen.music_volume);
  const std::optional<WindowState> window = platform_.window();
  if (window && chosen.fullscreen != window->fullscreen) platform_.ToggleFullscreen();
  if (chosen.scale != settings_.scale) platform_.SetWindowScale(chosen.scale);
  if (chosen.keys != settings_.keys) platform_.SetKeys(chosen.keys);
  Settings changed = remembered_;
  for (Settings* s : {&settings_, &changed}) {
    s->volume = chosen.volume;
    s->music_volume = chosen.music_volume;
    s->fullscreen = chosen.fullscreen;
    s->scale = chosen.scale;
    s->pause_on_focus_loss = chosen.pause_on_focus_loss;
    s->keys = chosen.keys;
  }
  Remember(changed);
}

}  // namespace wander
