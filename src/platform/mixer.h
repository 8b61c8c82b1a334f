// SPDX-License-Identifier: MIT
#pragma once
// The sound mixer: a handful of voices, each playing one clip, and beneath them one track of
// music, summed into 16-bit mono frames at 48 kHz. Plain code with no device: SDL's audio
// callback pulls from it in the game, and wander-sim pulls 960 frames a pass from it to write a
// WAV.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace wander {

using Clip = std::vector<std::int16_t>;  // 16-bit mono samples at 48 kHz

// A song ready to play: its samples, and the frame it goes on from after its end; a track that
// does not loop (a jingle) stops there.
struct MusicTrack {
  Clip samples;
  std::size_t loop_start = 0;
  bool loops = true;
};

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

  // Starts `track` from its first frame, in place of the music playing, which fades out over a
  // few milliseconds rather than stopping with a click; nullptr leaves no music. The track must
  // outlive its playing. Muted, it plays on unheard.
  void PlayMusic(const MusicTrack* track);
  // The track playing (or fading in), nullptr when none or when a jingle has ended.
  const MusicTrack* music() const { return music_.track; }
  // The music's own volume, 0..100 (clamped) of the mixer's volume; lowered, a quarter of it.
  // Both glide over some tens of milliseconds, so that a change never clicks.
  void SetMusicVolume(int percent);
  int music_volume() const { return music_volume_; }
  void SetMusicLowered(bool lowered) { music_lowered_ = lowered; }
  bool music_lowered() const { return music_lowered_; }

  // 0..100, clamped: the loudness of everything, the effects and the music.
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
  struct MusicPlay {
    const MusicTrack* track = nullptr;
    std::size_t position = 0;
    std::int32_t gain = 0;  // 1/65536ths
  };
  static constexpr std::int32_t kUnity = 1 << 16;  // limiter gain 1.0

  std::int32_t MusicTarget() const;
  // The music's sample of this frame at its gain, and the next frame.
  static std::int64_t NextMusicFrame(MusicPlay& music);

  std::array<Voice, kVoices> voices_{};
  MusicPlay music_;
  MusicPlay fading_;  // the track that PlayMusic replaced, on its way out
  int music_volume_ = 100;
  bool music_lowered_ = false;
  int volume_ = 100;
  bool muted_ = false;
  std::int32_t gain_ = kUnity;
};

}  // namespace wander
