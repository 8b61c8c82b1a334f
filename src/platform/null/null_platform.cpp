// SPDX-License-Identifier: MIT
#include "platform/null/null_platform.h"

#include "platform/wav.h"

namespace wander {

// Sound and input for runs without a machine: each played pass is mixed into one reused buffer and
// handed to the sink, and input set beforehand is taken once.
Clip NullAudio::LoadClip(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  return ParseWav(bytes, name);
}

void NullAudio::AfterPass(Mixer& mixer, bool played) {
  if (!sink_ || !played) return;
  mixer.Mix(frames_);
  sink_(frames_);
}

PassInput NullPlatform::TakeInput() {
  const PassInput taken = pending_;
  pending_ = {};
  return taken;
}

void NullPlatform::WaitUntilNs(std::uint64_t when) {
  // A time already past changes nothing, so the clock never runs backwards.
  if (when > now_ns_) now_ns_ = when;
}

}  // namespace wander
