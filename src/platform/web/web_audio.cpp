// SPDX-License-Identifier: MIT
#include "platform/web/web_audio.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/wav.h"

namespace wander::web {
namespace {

// The page's own JavaScript: clang-format would read it as C++ and break it.
// clang-format off
// Module.audioContext is made by the page at the player's first key or click.
EM_JS(void, QueueFrames, (const std::int16_t* frames, int count), {
  var context = Module['audioContext'];
  if (!context || context.state !== 'running') return;
  var buffer = context.createBuffer(1, count, 48000);
  var data = buffer.getChannelData(0);
  var first = frames >> 1;
  for (var i = 0; i < count; ++i) data[i] = HEAP16[first + i] / 32768;
  var source = context.createBufferSource();
  source.buffer = buffer;
  source.connect(context.destination);
  // 60 ms ahead of the audio clock covers the time between animation frames; a queue that
  // has run dry, or lies far ahead after a clock jump, starts again from there.
  var now = context.currentTime;
  var at = Module['audioNext'] || 0;
  if (at < now + 0.01 || at > now + 0.5) at = now + 0.06;
  source.start(at);
  Module['audioNext'] = at + count / 48000;
});
// clang-format on

}  // namespace

Clip Audio::LoadClip(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  return ParseWav(bytes, name);
}

void Audio::AfterPass(Mixer& mixer, bool played) {
  mixer.Mix(frames_);
  if (played) {
    for (const std::int16_t sample : frames_) {
      const auto bits = static_cast<std::uint16_t>(sample);
      sound_hash_ = (sound_hash_ ^ (bits & 0xffu)) * 16777619u;
      sound_hash_ = (sound_hash_ ^ (bits >> 8)) * 16777619u;
    }
  }
  Queue(frames_);
}

void Audio::Queue(std::span<const std::int16_t> frames) {
  // Silence needs no buffer: the queue runs dry and the next sound starts afresh.
  if (std::all_of(frames.begin(), frames.end(), [](std::int16_t s) { return s == 0; })) return;
  QueueFrames(frames.data(), static_cast<int>(frames.size()));
}

}  // namespace wander::web
