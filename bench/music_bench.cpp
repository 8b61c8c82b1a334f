// SPDX-License-Identifier: MIT
// The music: reading every shipped song as the game does when it starts, and rendering them
// as they first play (the mixer's cost with a song is in mixer_bench.cpp).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/music.h"
#include "platform/files.h"
#include "platform/mixer.h"

namespace wander {
namespace {

std::vector<std::pair<std::string, std::vector<std::uint8_t>>> SongTexts() {
  const std::string dir = std::string(WANDER_SOURCE_DIR) + "/assets/music";
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> texts;
  for (const std::string& file : ListDirectory(dir)) {
    if (file.ends_with(".song")) texts.emplace_back(file, ReadFile(dir + "/" + file));
  }
  return texts;
}

void BM_RenderEveryShippedSong(benchmark::State& state) {
  const auto texts = SongTexts();
  std::size_t frames = 0;
  for (auto _ : state) {
    MusicBank bank;
    for (const auto& [name, text] : texts) bank.Add(name, ReadSongText(text, name));
    for (const auto& [name, text] : texts) benchmark::DoNotOptimize(bank.Get(name));
    frames = bank.frames();
    benchmark::DoNotOptimize(frames);
  }
  state.counters["seconds_of_music"] = static_cast<double>(frames) / Mixer::kRate;
  state.counters["MB_held"] = static_cast<double>(frames * sizeof(std::int16_t)) / 1e6;
  state.SetLabel(std::to_string(texts.size()) + " songs and jingles, each as it first plays");
}
BENCHMARK(BM_RenderEveryShippedSong)->Unit(benchmark::kMillisecond);

// What the game does when it starts: every song's text read, none rendered yet.
void BM_ReadEveryShippedSong(benchmark::State& state) {
  const auto texts = SongTexts();
  for (auto _ : state) {
    MusicBank bank;
    for (const auto& [name, text] : texts) bank.Add(name, ReadSongText(text, name));
    benchmark::DoNotOptimize(bank);
  }
}
BENCHMARK(BM_ReadEveryShippedSong)->Unit(benchmark::kMicrosecond);

// The longest song: what a level's first start with it waits for.
void BM_RenderTheLongestSong(benchmark::State& state) {
  const std::string name = "caverns.song";
  const sound::Song song =
      ReadSongText(ReadFile(std::string(WANDER_SOURCE_DIR) + "/assets/music/" + name), name);
  for (auto _ : state) benchmark::DoNotOptimize(RenderTrack(song));
}
BENCHMARK(BM_RenderTheLongestSong)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wander
