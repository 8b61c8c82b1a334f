// SPDX-License-Identifier: MIT
// The mixer's cost for one second of sound (48000 frames, in device buffers of 512), idle and
// with voices playing, without and with a song beneath them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/music.h"
#include "platform/files.h"
#include "platform/mixer.h"

namespace wander {
namespace {

void BM_MixOneSecond(benchmark::State& state) {
  const auto voices = static_cast<std::size_t>(state.range(0));
  const bool music = state.range(1) != 0;
  MusicTrack song;
  if (music) {
    const std::string name = "meadow.song";
    song = RenderSongText(ReadFile(std::string(WANDER_SOURCE_DIR) + "/assets/music/" + name), name);
  }
  const Clip clip(48000 * 2, 1000);  // longer than the second, so each voice plays throughout
  std::vector<std::int16_t> buffer(512);
  for (auto _ : state) {
    Mixer mixer;
    if (music) mixer.PlayMusic(&song);
    for (std::size_t v = 0; v < voices; ++v) mixer.Play(clip);
    for (int frames = 0; frames < 48000; frames += 512) {
      mixer.Mix(buffer);
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  state.SetLabel("per second of sound, " + std::string(music ? "a song and " : "") +
                 std::to_string(voices) + " voices");
}
BENCHMARK(BM_MixOneSecond)
    ->ArgsProduct({{0, 2, 8}, {0, 1}})
    ->ArgNames({"voices", "music"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wander
