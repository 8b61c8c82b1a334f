// SPDX-License-Identifier: MIT
#include "game/sound_bank.h"

namespace wander {

// Loads each event's clip into the slot of the event's own number, where SoundBank::Of finds it
// when PlayPassEvents starts a pass's sounds.
SoundBank LoadSoundBank(const std::string& folder, const ClipLoader& load) {
  SoundBank bank;
  for (std::size_t i = 0; i < kPassEventCount; ++i) {
    const auto event = static_cast<PassEvent>(i);
    bank.clips[i] = load(folder + "/" + std::string(PassEventName(event)) + ".wav");
  }
  return bank;
}

void PlayPassEvents(const PassEvents& events, const SoundBank& bank, Mixer& mixer) {
  for (const PassEvent event : events.List()) mixer.Play(bank.Of(event));
}

}  // namespace wander
