// SPDX-License-Identifier: MIT
#pragma once
// The page's sound: each pass's frames from the mixer (16-bit mono, 48 kHz) queued on the
// browser's audio, one pass after the other. Browsers let a page make sound only after the
// player's first key or click (the page then starts its audio); until then, and on a machine
// without sound, the frames are dropped and the game runs silent.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/platform.h"

namespace wander::web {

class Audio : public AudioDevice {
 public:
  static constexpr std::size_t kFramesPerPass = Mixer::kRate / 50;  // 20 ms

  bool open() const override { return true; }
  // WAV files, as wander-sim reads them.
  Clip LoadClip(const std::vector<std::uint8_t>& bytes, const std::string& name) override;
  // Mixes the pass's 20 ms, exactly what wander-sim --audio writes, and queues them; the sounds
  // under way play out in a pause too.
  void AfterPass(Mixer& mixer, bool played) override;

  // FNV-1a over the bytes of every frame of the passes played so far.
  std::uint32_t sound_hash() const { return sound_hash_; }

 private:
  // Plays `frames` right after the frames queued before, or a little ahead of now when the
  // queue has run dry (the first sound, silence, a stalled tab).
  void Queue(std::span<const std::int16_t> frames);

  std::vector<std::int16_t> frames_ = std::vector<std::int16_t>(kFramesPerPass);
  std::uint32_t sound_hash_ = 2166136261u;  // FNV-1a's start
};

}  // namespace wander::web
