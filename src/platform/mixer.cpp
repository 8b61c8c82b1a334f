// SPDX-License-Identifier: MIT
#include "platform/mixer.h"

#include <algorithm>
#include <cstdlib>

namespace wander {
namespace {

// Sums up to eight effect voices, the current music and one outgoing track into each frame, then
// applies the master volume and the limiter. Play and PlayMusic only fill slots with pointers and
// positions; Mix moves every position on, and frees a slot when its samples run out. Nothing here
// takes a lock, so a caller that mixes on another thread must keep the other calls from
// overlapping Mix.
constexpr std::int64_t kFullScale = 32767;
// The limiter's gain comes back by 1/1024 of the way to unity each frame (about 21 ms).
constexpr int kRecoveryShift = 10;
// The music's volume glides across its whole range in 50 ms; a replaced track fades out in 10.
constexpr std::int32_t kMusicGlide = (1 << 16) / 2400;
constexpr std::int32_t kMusicFade = (1 << 16) / 480;
constexpr int kLoweredShare = 4;  // the music while paused: a quarter

}  // namespace

void Mixer::Play(const Clip& clip) {
  if (muted_ || clip.empty()) return;
  Voice* slot = &voices_[0];
  for (Voice& voice : voices_) {
    if (voice.clip == nullptr) {
      slot = &voice;
      break;
    }
    // Each voice starts at 0 and advances one sample per frame, so the greatest position marks the
    // one playing longest.
    if (voice.position > slot->position) slot = &voice;
  }
  *slot = Voice{&clip, 0};
}

void Mixer::PlayMusic(const MusicTrack* track) {
  // The copy keeps its position and current gain, so the fade starts at the loudness last heard.
  // An earlier track still fading is dropped.
  if (music_.track != nullptr) fading_ = music_;
  music_ =
      MusicPlay{track != nullptr && !track->samples.empty() ? track : nullptr, 0, MusicTarget()};
}

void Mixer::SetMusicVolume(int percent) { music_volume_ = std::clamp(percent, 0, 100); }

std::int32_t Mixer::MusicTarget() const {
  // At 50 percent this gives 32768, and 8192 when lowered.
  const std::int32_t full = music_volume_ * kUnity / 100;
  return music_lowered_ ? full / kLoweredShare : full;
}

std::int64_t Mixer::NextMusicFrame(MusicPlay& music) {
  const MusicTrack& track = *music.track;
  const std::int64_t level = (std::int64_t{track.samples[music.position]} * music.gain) >> 16;
  if (++music.position == track.samples.size()) {
    // A loop_start at or past the end would index outside the samples, so such a track ends like a
    // jingle.
    if (track.loops && track.loop_start < track.samples.size()) {
      music.position = track.loop_start;
    } else {
      music.track = nullptr;
    }
  }
  return level;
}

void Mixer::Mix(std::span<std::int16_t> out) {
  // Silence most of the time without music: nothing to sum, and the limiter at rest.
  if (gain_ == kUnity && playing() == 0 && music_.track == nullptr && fading_.track == nullptr) {
    std::fill(out.begin(), out.end(), std::int16_t{0});
    return;
  }
  const std::int32_t target = MusicTarget();
  for (std::int16_t& frame : out) {
    std::int64_t sum = 0;
    if (music_.track != nullptr) {
      if (music_.gain != target) {
        // min and max stop the last step at the target; otherwise the gain would swing around it.
        music_.gain = music_.gain < target ? std::min(target, music_.gain + kMusicGlide)
                                           : std::max(target, music_.gain - kMusicGlide);
      }
      sum += NextMusicFrame(music_);
    }
    if (fading_.track != nullptr) {
      fading_.gain = std::max(0, fading_.gain - kMusicFade);
      sum += NextMusicFrame(fading_);
      if (fading_.gain == 0) fading_ = MusicPlay{};
    }
    for (Voice& voice : voices_) {
      if (voice.clip == nullptr) continue;
      sum += (*voice.clip)[voice.position];
      if (++voice.position == voice.clip->size()) voice = Voice{};
    }
    const std::int64_t scaled = sum * volume_ / 100;
    std::int64_t level = (scaled * gain_) >> 16;
    if (std::llabs(level) > kFullScale) {
      // A scaled sum of 60000 sets the gain to 35790, which brings this same frame down to 32766.
      gain_ = static_cast<std::int32_t>((kFullScale << 16) / std::llabs(scaled));
      level = (scaled * gain_) >> 16;
    } else {
      gain_ += (kUnity - gain_) >> kRecoveryShift;
      // Below a gap of 1024 the shift yields 0, so single steps finish the way to unity, which the
      // silent shortcut above requires.
      if (kUnity - gain_ < (1 << kRecoveryShift)) gain_ = std::min(kUnity, gain_ + 1);
    }
    // Muting comes last, after positions and gains have moved on.
    frame = muted_ ? std::int16_t{0}
                   : static_cast<std::int16_t>(std::clamp(level, -kFullScale, kFullScale));
  }
}

void Mixer::SetVolume(int percent) { volume_ = std::clamp(percent, 0, 100); }

std::size_t Mixer::playing() const {
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(),
                                                [](const Voice& v) { return v.clip != nullptr; }));
}

}  // namespace wander
