// SPDX-License-Identifier: MIT
#pragma once
// The App's sound: the mixer, the sound of each pass event, and the platform's device that
// plays them. Sound never feeds back into play.
#include <functional>
#include <string>

#include "game/pass_events.h"
#include "game/sound_bank.h"
#include "level/level_store.h"
#include "platform/mixer.h"
#include "platform/platform.h"

namespace wander {

class AppSound {
 public:
  // How a missing or unplayable sound file is taken: the game plays on with silence for its
  // event (a player may remove or replace them); wander-sim's --audio refuses the run.
  enum class Files { kMayLack, kRequired };

  // Reads the game folder's sounds/NAME.wav when the device is open: a missing one is silence,
  // a bad one a warning and silence (kMayLack), or either throws wander::Error (kRequired).
  AppSound(AudioDevice& device, const LevelStore& levels, Files files, int volume, bool muted,
           const std::function<void(const std::string&)>& warn);
  ~AppSound();
  AppSound(const AppSound&) = delete;
  AppSound& operator=(const AppSound&) = delete;

  void ToggleMute();
  void SetVolume(int percent);
  bool muted() const { return mixer_.muted(); }
  // Starts the sounds of a pass's events.
  void Play(const PassEvents& events);
  // After every pass, played or paused: a pushing device takes its frames.
  void AfterPass(bool played) { device_.AfterPass(mixer_, played); }
  // Whether anything is heard at all: without a device the pass events need not be read.
  bool heard() const { return device_.open(); }

 private:
  AudioDevice& device_;
  Mixer mixer_;
  // The clips outlive the device's use of them: the App's sound goes before its platform.
  SoundBank sounds_;
};

}  // namespace wander
