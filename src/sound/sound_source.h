// SPDX-License-Identifier: MIT
#pragma once
// The text source of one sound effect: a few lines of "key value..." (docs/sound.md).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wander::sound {

enum class Wave { kSquare, kTriangle, kSaw, kSine, kNoise };

struct SoundSource {
  Wave wave = Wave::kSquare;
  double duty = 0.5;           // square: the share of a cycle spent high
  double pitch = 0.0;          // Hz at the start
  double pitch_end = 0.0;      // Hz at the end, a straight slide (= pitch if not given)
  double step_ms = 0.0;        // notes: each lasts this long...
  std::vector<double> steps;   // ...and multiplies the pitch by its factor
  double vibrato_depth = 0.0;  // share of the pitch it swings by
  double vibrato_rate = 0.0;   // Hz
  double length_ms = 0.0;
  double attack_ms = 2.0;  // from silence to the peak
  double decay_ms = 0.0;   // from the peak down to the sustain level
  double sustain = 1.0;
  double release_ms = 10.0;  // down to silence at the very end
  double noise = 0.0;        // share of white noise mixed into the wave
  double volume = 0.5;       // peak, as a share of full scale
  std::uint32_t seed = 1;    // of the noise
};

// Parses a source; throws wander::Error with `name` and the line of the fault.
SoundSource ParseSoundSource(std::string_view text, const std::string& name);

}  // namespace wander::sound
