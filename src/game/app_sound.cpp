// SPDX-License-Identifier: MIT
#include "game/app_sound.h"

#include "error.h"

namespace wander {

AppSound::AppSound(AudioDevice& device, const LevelStore& levels, Files files, int volume,
                   bool muted, const std::function<void(const std::string&)>& warn)
    : device_(device) {
  mixer_.SetVolume(volume);
  mixer_.SetMuted(muted);
  if (!device_.open()) return;
  device_.Attach(&mixer_);
  sounds_ = LoadSoundBank("sounds", [&](const std::string& stored) {
    if (files == Files::kRequired)
      return device_.LoadClip(levels.Read(stored), levels.NameOf(stored));
    std::vector<std::uint8_t> bytes;
    try {
      bytes = levels.Read(stored);
    } catch (const Error&) {
      return Clip{};  // not there
    }
    try {
      return device_.LoadClip(bytes, levels.NameOf(stored));
    } catch (const Error& e) {
      warn(e.what());
      return Clip{};
    }
  });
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

void AppSound::Play(const PassEvents& events) {
  if (events.empty()) return;
  device_.Lock();
  PlayPassEvents(events, sounds_, mixer_);
  device_.Unlock();
}

}  // namespace wander
