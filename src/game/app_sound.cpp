// SPDX-License-Identifier: MIT
#include "game/app_sound.h"

#include "error.h"

namespace wander {
namespace {

// A file of the game folder made into what the sound needs. Required, a missing or bad file
// throws; else a missing one is nothing, a bad one a warning and nothing.
template <typename T, typename Make>
T LoadOptional(const LevelStore& levels, const std::string& stored, AppSound::Files files,
               const std::function<void(const std::string&)>& warn, const Make& make) {
  if (files == AppSound::Files::kRequired) return make(levels.Read(stored), levels.NameOf(stored));
  std::vector<std::uint8_t> bytes;
  try {
    bytes = levels.Read(stored);
  } catch (const Error&) {
    return T{};  // not there
  }
  try {
    return make(bytes, levels.NameOf(stored));
  } catch (const Error& e) {
    warn(e.what());
    return T{};
  }
}

// The jingle that stands in for a pass event's effect.
bool IsJingleEvent(PassEvent event) {
  return event == PassEvent::kLevelDone || event == PassEvent::kGameOver ||
         event == PassEvent::kWon;
}

}  // namespace

AppSound::AppSound(AudioDevice& device, const LevelStore& levels, const LevelPack& pack,
                   Files files, const Levels& levels_of,
                   const std::function<void(const std::string&)>& warn)
    : device_(device) {
  mixer_.SetVolume(levels_of.volume);
  mixer_.SetMusicVolume(levels_of.music_volume);
  mixer_.SetMuted(levels_of.muted);
  if (!device_.open()) return;
  sounds_ = LoadSoundBank("sounds", [&](const std::string& stored) {
    return LoadOptional<Clip>(levels, stored, files, warn,
                              [&](const std::vector<std::uint8_t>& bytes, const std::string& name) {
                                return device_.LoadClip(bytes, name);
                              });
  });
  if (levels_of.music) {
    pack_ = pack;
    for (const Error& fault : BadSongNames(pack_, levels.NameOf(kPackFile))) {
      if (files == Files::kRequired) throw fault;
      warn(fault.what());
    }
    for (const std::string& name : SongNames(pack_)) {
      std::optional<sound::Song> song = LoadOptional<std::optional<sound::Song>>(
          levels, SongPath(name), files, warn, ReadSongText);
      if (song) music_.Add(name, std::move(*song));
    }
  }
  device_.Attach(&mixer_);
}

AppSound::~AppSound() { device_.Attach(nullptr); }

void AppSound::ToggleMute() {
  device_.Lock();
  mixer_.SetMuted(!mixer_.muted());
  device_.Unlock();
}

void AppSound::SetVolume(int percent) {
  device_.Lock();
  mixer_.SetVolume(percent);
  device_.Unlock();
}

void AppSound::Play(const PassEvents& events, std::int32_t state_at_start, const World& after) {
  const std::optional<std::string> cue =
      music_.empty() ? std::nullopt : MusicAfterPass(state_at_start, after, pack_);
  if (events.empty() && !cue) return;
  // A song is rendered on its first playing, before the device is held off the mixer.
  const MusicTrack* track = cue ? music_.Get(*cue) : nullptr;  // none: silence until the next
  const MusicTrack* jingle = track != nullptr && !track->loops ? track : nullptr;
  device_.Lock();
  if (cue) mixer_.PlayMusic(track);
  for (const PassEvent event : events.List()) {
    // A jingle heard says it: its effect would only sing against it.
    if (IsJingleEvent(event) && jingle != nullptr && mixer_.music_volume() > 0) continue;
    mixer_.Play(sounds_.Of(event));
  }
  device_.Unlock();
}

void AppSound::PlaySong(const std::string& name) {
  const MusicTrack* track = music_.Get(name);
  device_.Lock();
  mixer_.PlayMusic(track);
  device_.Unlock();
}

void AppSound::SetPaused(bool paused) {
  device_.Lock();
  mixer_.SetMusicLowered(paused);
  device_.Unlock();
}

void AppSound::SetMusicVolume(int percent) {
  device_.Lock();
  mixer_.SetMusicVolume(percent);
  device_.Unlock();
}

}  // namespace wander
