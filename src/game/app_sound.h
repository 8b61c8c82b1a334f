// SPDX-License-Identifier: MIT
#pragma once
// The App's sound: the mixer, the sound of each pass event, the music, and the platform's
// device that plays them. Sound never feeds back into play.
#include <functional>
#include <string>

#include "game/music.h"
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

  struct Levels {
    int volume = 100;        // 0..100, everything
    int music_volume = 100;  // 0..100, the music's own
    bool music = true;       // false: no song is read or played (wander-sim --no-music)
    bool muted = false;
  };

  // Reads the game folder's sounds/NAME.wav, and renders its music/NAME.song (SongNames), when
  // the device is open: a missing one is silence, a bad one a warning and silence (kMayLack),
  // or either throws wander::Error (kRequired).
  // `pack` names each level's song.
  AppSound(AudioDevice& device, const LevelStore& levels, const LevelPack& pack, Files files,
           const Levels& levels_of, const std::function<void(const std::string&)>& warn);
  ~AppSound();
  AppSound(const AppSound&) = delete;
  AppSound& operator=(const AppSound&) = delete;

  void ToggleMute();
  void SetVolume(int percent);
  bool muted() const { return mixer_.muted(); }
  // Starts the sounds of a pass's events, and the music the pass calls for (MusicAfterPass):
  // the level's song, or a jingle, which stands in for its event's effect.
  void Play(const PassEvents& events, std::int32_t state_at_start, const World& after);
  // A song by name from its start (kTitleSong for the title), or none for silence.
  void PlaySong(const std::string& name);
  // Paused, the music plays on lowered.
  void SetPaused(bool paused);
  void SetMusicVolume(int percent);
  int music_volume() const { return mixer_.music_volume(); }
  // The rendered music, for the figures.
  const MusicBank& music() const { return music_; }
  // After every pass, played or paused: a pushing device takes its frames.
  void AfterPass(bool played) { device_.AfterPass(mixer_, played); }
  // Whether anything is heard at all: without a device the pass events need not be read.
  bool heard() const { return device_.open(); }

 private:
  AudioDevice& device_;
  Mixer mixer_;
  // The clips and songs outlive the device's use of them: the App's sound goes before its
  // platform.
  SoundBank sounds_;
  MusicBank music_;
  LevelPack pack_;
};

}  // namespace wander
