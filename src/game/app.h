// SPDX-License-Identifier: MIT
#pragma once
// One running game, fed by a platform: the settings and the player's files, the modes (play,
// the pause), mute and fullscreen, the sound. The window, the page and wander-sim each make a
// platform and run an App (game/pass_schedule.h paces it), so that every feature exists once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/app_setup.h"
#include "game/app_sound.h"
#include "game/attract.h"
#include "game/front_door.h"
#include "game/mode.h"
#include "game/pass_log.h"
#include "game/pause_mode.h"
#include "game/play_mode.h"
#include "game/settings.h"
#include "platform/platform.h"

namespace wander {

class App {
 public:
  // Reads the settings from the platform's store, then the game folder (AppSetup), then starts
  // the platform (its window and sound) and the sound. Throws wander::Error for a bad picture or
  // an empty level list, LevelOutOfRange for a first level past the list, before the platform
  // starts.
  App(Platform& platform, AppSetup setup);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // One pass of the main loop: false, with nothing done, once the game is to end (Escape held,
  // the window closed, a replay played out). Throws wander::Error when a level is refused.
  bool Pass();
  // The run is over: the window's size is remembered, a recording notes where it ended.
  void Finish();

  // The sound's loudness, 0..100, saved at once (the options' volume).
  void SetVolume(int percent);

  PlayMode& play() { return *play_; }
  const World& world() const { return play_->world(); }
  // Passes of play so far (a paused pass is none), as wander-sim counts them.
  std::int64_t passes() const { return play_->passes(); }
  bool paused() const { return current_ == pause_.get(); }
  // The screens around play, if the game has them; whether one shows now.
  const FrontDoor* front() const { return front_.get(); }
  bool in_front() const { return in_front_; }
  bool muted() const { return sound_->muted(); }
  // The music's volume, 0..100 (the options screen's), kept in the settings file.
  void SetMusicVolume(int percent);
  AppSound& sound() { return *sound_; }
  const Settings& settings() const { return settings_; }

 private:
  // Saves the settings the player changed in the game (the command line's stay out).
  void Remember(const Settings& changed);
  void RememberWindow();
  void TakeWindowScale();
  void ToggleMute();
  void UpdatePause(const PassInput& input);
  // The watched level was saved: in play again from its spawn, or told as refused.
  void ReloadLevel();
  // The title and the menus (app_front.cpp): one pass of them, what their commands do, the
  // settings the options changed, the facts they show, the window's title.
  const Canvas& FrontPass(const PassInput& input, bool& go_on);
  // Presents the pass's picture; `unchanged`: nothing drew into it since it was presented.
  void Show(const Canvas& picture, bool unchanged = false);
  void OpenFront(bool pause);
  void StartPlay(std::int32_t level);
  void TakeOptions(const Settings& chosen);
  void UpdateFacts();
  void UpdateWindowTitle();

  Platform& platform_;
  Warning warn_;
  Settings remembered_;  // the settings file's, with what the player changed in the game
  Settings settings_;    // with the command line's too
  PassLog pass_log_;
  std::unique_ptr<PlayMode> play_;
  std::unique_ptr<PauseMode> pause_;
  Mode* current_ = nullptr;
  std::unique_ptr<AppSound> sound_;
  std::function<std::string()> reload_;  // --watch
  std::string refused_;                  // why the last saved level was refused, or ""
  Canvas noticed_;                       // the picture with that notice over it
  const Canvas* presented_ = nullptr;    // the canvas presented last
  CellImages images_;
  std::vector<std::string> level_names_;
  std::unique_ptr<FrontDoor> front_;  // none: straight in play, no menus
  std::unique_ptr<Attract> attract_;
  std::unique_ptr<Canvas> front_picture_ = std::make_unique<Canvas>();
  std::unique_ptr<Canvas> frozen_ = std::make_unique<Canvas>();  // play's frame at the pause
  bool in_front_ = false;
  bool from_pause_ = false;  // the menus were opened from play: the frozen frame is behind
  // Escape ends play when pressed in play: one still held from a menu does not count.
  bool quit_armed_ = true;
  std::int32_t titled_level_ = -1;  // the level the window's title names
  std::int64_t front_passes_ = 0;   // passes of the menus, for their animations
};

}  // namespace wander
