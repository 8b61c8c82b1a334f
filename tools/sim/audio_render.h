#pragma once
// The sound of a headless run, through the game's own pass events and mixer: each pass is
// exactly 20 ms, 960 frames at 48 kHz, and a pass's sounds start at its first frame.
#include <string>

#include "game/pass_events.h"
#include "game/sound_bank.h"
#include "level/level_store.h"
#include "platform/mixer.h"
#include "platform/wav.h"
#include "world.h"

namespace wander::sim {

class AudioRender {
 public:
  static constexpr std::size_t kFramesPerPass = 960;

  // Reads the store's sounds/*.wav (throws wander::Error naming a missing or bad one) and
  // starts the WAV file, which appears under its name only at Finish().
  AudioRender(const LevelStore& store, const std::string& path);

  void PassStarts(const World& world) { watch_.PassStarts(world); }
  void BeforeUpdate(const World& world) { watch_.BeforeUpdate(world); }
  // Starts the pass's sounds and writes its 20 ms.
  void PassEnded(const World& world);
  void Finish() { writer_.Finish(); }

 private:
  SoundBank bank_;
  Mixer mixer_;
  PassWatch watch_;
  WavWriter writer_;
  std::vector<std::int16_t> frames_;
};

}  // namespace wander::sim
