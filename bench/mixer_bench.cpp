// SPDX-License-Identifier: MIT
// The mixer's cost for one second of sound (48000 frames, in device buffers of 512), idle and
// with voices playing.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/mixer.h"

namespace wander {
namespace {

void BM_MixOneSecond(benchmark::State& state) {
  const auto voices = static_cast<std::size_t>(state.range(0));
  const Clip clip(48000 * 2, 1000);  // longer than the second, so each voice plays throughout
  std::vector<std::int16_t> buffer(512);
  for (auto _ : state) {
    Mixer mixer;
    for (std::size_t v = 0; v < voices; ++v) mixer.Play(clip);
    for (int frames = 0; frames < 48000; frames += 512) {
      mixer.Mix(buffer);
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  state.SetLabel("per second of sound, " + std::to_string(voices) + " voices");
}
BENCHMARK(BM_MixOneSecond)->Arg(0)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wander
