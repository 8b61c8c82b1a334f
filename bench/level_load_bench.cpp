// SPDX-License-Identifier: MIT
// Loading the largest level that fits (4096 x 1024 cells, a front tile in every fourth cell):
// reading the file into memory against reading and parsing it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "level/level_file.h"
#include "platform/files.h"

namespace wander {
namespace {

// Times level loading in stages on one generated file: a bare fread, then ReadFile, then
// ReadLevel, so the gaps between them show what the file wrapper and the parsing add. The
// generated level is serialized with WriteLevel into the temp directory, and those three
// benchmarks reach it through Path(), whose first call does the building. A last benchmark needs
// no generated file: it searches the built maps for the one with the most cells and times
// ReadLevel on that.
std::string LargeLevelPath() {
  const std::string path =
      (std::filesystem::temp_directory_path() / "wander_bench_large_level.dat").string();
  LevelData level;
  level.mapw = 4096;
  level.maph = 1024;
  TLayer::Create(level.layers);
  TLayer::Create(level.layers);
  level.backmap = TileGrid(level.mapw, level.maph);
  level.frontmap = TileGrid(level.mapw, level.maph);
  for (std::int32_t row = 0; row < level.maph; ++row) {
    for (std::int32_t column = 0; column < level.mapw; ++column) {
      // Kinds run from 39 to 98 along the diagonals: column 30, row 40 gives 39 + 70 % 60 = 49.
      level.backmap.Place(column, row)
          .Set(39 + (column + row) % 60, static_cast<std::size_t>(row % 2), 0);
      if ((column + row) % 4 == 0) {
        // Kind 0 lands only in rows divisible by 4, at columns 0, 16, 32 and so on; column 4 of
        // row 0 gets 8.
        level.frontmap.Place(column, row).Set(column % 16 == 0 ? 0 : 8, 0, 0);
      }
    }
  }
  const std::vector<std::uint8_t> bytes = WriteLevel(level);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file != nullptr) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  return path;
}

const std::string& Path() {
  // A function-local static, so the level is built and written once per process, whichever
  // benchmark runs first.
  static const std::string path = LargeLevelPath();
  return path;
}

// The floor: the same file read into memory in one call.
void BM_ReadLargeLevelOneCall(benchmark::State& state) {
  // Taken before the loop, which also makes the file exist before timing starts.
  const std::size_t size = static_cast<std::size_t>(std::filesystem::file_size(Path()));
  for (auto _ : state) {
    // Allocated anew in each iteration, so the floor includes obtaining and zeroing the memory.
    std::vector<std::uint8_t> bytes(size);
    std::FILE* file = std::fopen(Path().c_str(), "rb");
    if (file == nullptr) {
      state.SkipWithError("cannot open the large level");
      // SkipWithError does not leave the loop by itself.
      break;
    }
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, size, file));
    std::fclose(file);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_ReadLargeLevelOneCall)->Unit(benchmark::kMillisecond);

void BM_ReadLargeLevelFileOnly(benchmark::State& state) {
  Path();  // written once, outside the timing
  for (auto _ : state) benchmark::DoNotOptimize(ReadFile(Path()));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(Path())));
}
BENCHMARK(BM_ReadLargeLevelFileOnly)->Unit(benchmark::kMillisecond);

void BM_ReadAndParseLargeLevel(benchmark::State& state) {
  // Called here too, since a filter may run this benchmark alone.
  Path();
  std::size_t grid_bytes = 0;
  std::int64_t cells = 0;
  for (auto _ : state) {
    // Destroyed at the end of each iteration, so freeing the grids is timed as well.
    const LevelData level = ReadLevel(Path());
    grid_bytes = level.backmap.Bytes() + level.frontmap.Bytes();
    cells = std::int64_t{level.mapw} * level.maph;
    benchmark::DoNotOptimize(&level);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(Path())));
  // What the two grids hold on to, per map cell.
  state.counters["grid_bytes_per_cell"] =
      static_cast<double>(grid_bytes) / static_cast<double>(std::max<std::int64_t>(cells, 1));
}
BENCHMARK(BM_ReadAndParseLargeLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wander

namespace wander {
namespace {

// The largest shipped level, by its number of cells, read and parsed as the game loads it.
void BM_ReadLargestShippedLevel(benchmark::State& state) {
  std::string largest;
  std::int64_t most = 0;
  // With an error code, a missing maps directory gives an empty iteration instead of an exception,
  // and the benchmark is then skipped below.
  std::error_code ec;
  const auto maps = std::filesystem::path(WANDER_BINARY_DIR) / "game" / "maps";
  for (const auto& entry : std::filesystem::directory_iterator(maps, ec)) {
    if (entry.path().extension() != ".dat") continue;
    const LevelData level = ReadLevel(entry.path().string());
    // On a tie the level met first stays; the product is widened to 64 bits before multiplying.
    if (std::int64_t{level.mapw} * level.maph > most) {
      most = std::int64_t{level.mapw} * level.maph;
      largest = entry.path().string();
    }
  }
  if (largest.empty()) {
    state.SkipWithError("no shipped level built");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ReadLevel(largest));
  state.SetLabel(std::filesystem::path(largest).filename().string() + ", " + std::to_string(most) +
                 " cells");
}
BENCHMARK(BM_ReadLargestShippedLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wander
