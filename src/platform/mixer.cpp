/*
 * Sums the playing voices frame by frame, then applies the volume and the limiter's gain. Play
 * only fills a voice; Mix advances it and frees it after its last sample. The gain carries over
 * from one Mix call to the next.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cstdlib>

namespace wander {
namespace {

constexpr std::int64_t kFullScale = 32767;
// The limiter's gain comes back by 1/1024 of the way to unity each frame (about 21 ms).
constexpr int kRecoveryShift = 10;

}  // namespace

void Mixer::Play(const Clip& clip) {
  if (muted_ || clip.empty()) return;
  Voice* slot = &voices_[0];
  for (Voice& voice : voices_) {
    if (voice.clip == nullptr) {
      slot = &voice;
      break;
    }
    // The position serves as the voice's age; on a tie the earlier voice goes.
    if (voice.position > slot->position) slot = &voice;
  }
  *slot = Voice{&clip, 0};
}

void Mixer::Mix(std::span<std::int16_t> out) {
  // Silence most of the time: nothing to sum, and the limiter at rest.
  if (gain_ == kUnity && playing() == 0) {
    std::fill(out.begin(), out.end(), std::int16_t{0});
    return;
  }
  for (std::int16_t& frame : out) {
    std::int64_t sum = 0;
    for (Voice& voice : voices_) {
      if (voice.clip == nullptr) continue;
      sum += (*voice.clip)[voice.position];
      if (++voice.position == voice.clip->size()) voice = Voice{};
    }
    const std::int64_t scaled = sum * volume_ / 100;
    std::int64_t level = (scaled * gain_) >> 16;
    if (std::llabs(level) > kFullScale) {
      // Two samples of 30000 sum to 60000 at full volume: the gain becomes 32767 * 65536 / 60000 =
      // 35790 and the level 32766.
      gain_ = static_cast<std::int32_t>((kFullScale << 16) / std::llabs(scaled));
      level = (scaled * gain_) >> 16;
    } else {
      gain_ += (kUnity - gain_) >> kRecoveryShift;
      // The shift gives 0 once the gap is under 1024; without this step the gain would never get
      // back to kUnity.
      if (kUnity - gain_ < (1 << kRecoveryShift)) gain_ = std::min(kUnity, gain_ + 1);
    }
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
