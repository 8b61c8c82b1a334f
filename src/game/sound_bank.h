// SPDX-License-Identifier: MIT
#pragma once
// The game's sound for each pass event, and starting them on the mixer after a pass.
#include <array>
#include <functional>
#include <string>

#include "game/pass_events.h"
#include "platform/mixer.h"

namespace wander {

struct SoundBank {
  std::array<Clip, kPassEventCount> clips;  // an empty clip is silence
  const Clip& Of(PassEvent event) const { return clips[static_cast<std::size_t>(event)]; }
};

// Reads a sound file into 48 kHz mono samples; may throw wander::Error.
using ClipLoader = std::function<Clip(const std::string& path)>;

// FOLDER/NAME.wav for every event, NAME its PassEventName ("coin", "switch-off", ...).
SoundBank LoadSoundBank(const std::string& folder, const ClipLoader& load);

// Starts the sound of each event of a pass, at the mixer's next frame.
void PlayPassEvents(const PassEvents& events, const SoundBank& bank, Mixer& mixer);

}  // namespace wander
