// SPDX-License-Identifier: MIT
#include "sound/synthesize.h"

#include <algorithm>

namespace wander::sound {
namespace {

constexpr double kRate = 48000.0;

// A small generator of our own, the same everywhere; gives -1..1.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

double Fraction(double x) { return x - static_cast<double>(static_cast<std::int64_t>(x)); }

// One cycle of the wave at phase 0..1.
double WaveAt(Wave wave, double phase, double duty, double held_noise) {
  switch (wave) {
    case Wave::kSquare: return phase < duty ? 1.0 : -1.0;
    case Wave::kTriangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::kSaw: return 2.0 * phase - 1.0;
    case Wave::kSine: {
      // A parabola per half cycle: within a fraction of a percent of a sine, and exact to the bit.
      const double x = 2.0 * phase - 1.0;
      const double ax = x < 0.0 ? -x : x;
      return -4.0 * x * (1.0 - ax);
    }
    case Wave::kNoise: return held_noise;
  }
  return 0.0;
}

// Level 0..1 at sample i of n: attack from 0, decay to the sustain, release to 0 at the end.
double Envelope(const SoundSource& s, std::size_t i, std::size_t n) {
  const double t = static_cast<double>(i);
  const double attack = s.attack_ms * kRate / 1000.0;
  const double decay = s.decay_ms * kRate / 1000.0;
  const double release = s.release_ms * kRate / 1000.0;
  double level = s.sustain;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1.0 - (1.0 - s.sustain) * (t - attack) / decay;
  }
  const double left = static_cast<double>(n - 1 - i);  // 0 at the last sample
  if (left < release) level *= left / release;
  return level;
}

double PitchAt(const SoundSource& s, std::size_t i, std::size_t n) {
  const double t = static_cast<double>(i);
  double pitch = s.pitch + (s.pitch_end - s.pitch) * t / static_cast<double>(n);
  if (!s.steps.empty()) {
    const auto step = static_cast<std::size_t>(t / (s.step_ms * kRate / 1000.0));
    pitch *= s.steps[std::min(step, s.steps.size() - 1)];
  }
  if (s.vibrato_depth > 0.0 && s.vibrato_rate > 0.0) {
    const double lfo = Fraction(t * s.vibrato_rate / kRate);
    const double swing = lfo < 0.5 ? 4.0 * lfo - 1.0 : 3.0 - 4.0 * lfo;  // a triangle
    pitch *= 1.0 + s.vibrato_depth * swing;
  }
  return pitch;
}

}  // namespace

std::vector<std::int16_t> Synthesize(const SoundSource& s) {
  return Synthesize(s, static_cast<std::size_t>(s.length_ms * kRate / 1000.0));
}

std::vector<std::int16_t> Synthesize(const SoundSource& s, std::size_t n) {
  std::vector<std::int16_t> samples(n);
  Noise noise(s.seed);
  double phase = 0.0;
  double held = noise.Next();
  for (std::size_t i = 0; i < n; ++i) {
    double value = WaveAt(s.wave, phase, s.duty, held);
    if (s.noise > 0.0) value = value * (1.0 - s.noise) + noise.Next() * s.noise;
    const double level = value * Envelope(s, i, n) * s.volume * 32767.0;
    const double rounded = level < 0.0 ? level - 0.5 : level + 0.5;
    samples[i] = static_cast<std::int16_t>(std::clamp(rounded, -32767.0, 32767.0));
    phase += PitchAt(s, i, n) / kRate;
    if (phase >= 1.0) {
      phase = Fraction(phase);
      held = noise.Next();  // noise "at a pitch": a new random level each cycle
    }
  }
  return samples;
}

}  // namespace wander::sound
