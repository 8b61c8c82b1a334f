#pragma once
// The sound mixer: a handful of voices, each playing one clip, summed into 16-bit mono frames
// at 48 kHz. Plain code with no device: SDL's audio callback pulls from it in the game, and
// wander-sim pulls 960 frames a pass from it to write a WAV.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace wander {

using Clip = std::vector<std::int16_t>;  // 16-bit mono samples at 48 kHz

class Mixer {
 public:
  static constexpr int kRate = 48000;
  static constexpr std::size_t kVoices = 8;

  // Starts `clip` at the next frame that Mix writes. When every voice is busy, the one that has
  // played longest makes room. The clip must outlive its voice. Muted, nothing starts.
  void Play(const Clip& clip);
  // Writes the next frames: the voices' sum at the volume, held within full scale by a limiter
  // that turns the gain down at once and lets it come back over some tens of milliseconds, so
  // that overlapping sounds never clip. Muted, zeros (and the voices still run out).
  void Mix(std::span<std::int16_t> out);

  // 0..100, clamped.
  void SetVolume(int percent);
  int volume() const { return volume_; }
  void SetMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }
  std::size_t playing() const;

 private:
  struct Voice {
    const Clip* clip = nullptr;
    std::size_t position = 0;
  };
  static constexpr std::int32_t kUnity = 1 << 16;  // limiter gain 1.0

  std::array<Voice, kVoices> voices_{};
  int volume_ = 100;
  bool muted_ = false;
  std::int32_t gain_ = kUnity;
};

}  // namespace wander
