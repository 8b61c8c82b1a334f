// SPDX-License-Identifier: MIT
// One pass of the main loop (RunPass: a level load when due, the keys, Engine::Update and
// render::Draw into the canvas), each case side by side with its floor in the same run: the
// very cells that pass's frame put into the picture, drawn into a canvas by a bare loop.
//
// The cases: every shipped level played by its solution; a typical level and the largest map
// showing the same room; that typical level with 500 bodies in `players`; and the shipped game
// after a million passes of random play. The reported time is the pass's; the counters give
// the floor's time (floor_us), the pass over the floor (x_floor) and the cells it drew.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "authoring/memory_store.h"
#include "game/input_script.h"
#include "game/pass.h"
#include "level/folder_store.h"
#include "level/level_file.h"
#include "platform/files.h"
#include "platform/png.h"
#include "render/cycle_step.h"
#include "render/figure_cell.h"
#include "render/tile_cell.h"
#include "render/visible_cells.h"
#include "trace_writer.h"

namespace wander {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kGameDir = fs::path(WANDER_BINARY_DIR) / "game";
const fs::path kLevelSources = fs::path(WANDER_SOURCE_DIR) / "assets" / "levels";

const CellImages& GameCells() {
  static const CellImages cells = [] {
    const std::string gfx = (kGameDir / "gfx.png").string();
    return CutGameCells(ReadPng(gfx), gfx);
  }();
  return cells;
}

// The game from program start, pass after pass of RunPass, with the cells it is handed.
class Game {
 public:
  Game(std::shared_ptr<const LevelStore> store, InputScript script)
      : store_(std::move(store)), script_(std::move(script)) {
    LoadMaps(world_, *store_);
    world_.gamestate = kNewGame;
  }
  void Step(const CellImages& images) {
    keys_.SetPass(script_.KeysOf(pass_));
    RunPass(world_, *store_, keys_, canvas_, images);
    ++pass_;
  }
  // A pass as `wander-sim --trace` runs it: the trace line made, not written.
  void StepTraced(const CellImages& images, sim::TraceWriter& writer) {
    world_.vislog.on = true;
    const KeyCounts keys = script_.KeysOf(pass_);
    keys_.SetPass(keys);
    RunPass(world_, *store_, keys_, canvas_, images,
            [&](const World& world) { writer.BeforeUpdate(world); });
    benchmark::DoNotOptimize(writer.Line(pass_, keys, world_).size());
    ++pass_;
  }
  World& world() { return world_; }
  std::int64_t pass() const { return pass_; }

 private:
  std::shared_ptr<const LevelStore> store_;
  InputScript script_;
  World world_;
  ScriptedKeys keys_;
  Canvas canvas_;
  std::int64_t pass_ = 0;
};

// One cell that a frame puts into the picture, at its picture position.
struct CellDraw {
  const CellImage* image;
  float x;
  float y;
  int cell;
};

bool OnPicture(float x, float y, int size) {
  return x > static_cast<float>(-size) && x < static_cast<float>(Canvas::kWidth) &&
         y > static_cast<float>(-size) && y < static_cast<float>(Canvas::kHeight);
}

// The cells that the frame of `world` draws and that land in the picture: the map cells of the
// view, the figures and sprites in the picture, the strip's two icons.
void VisibleDraws(const World& world, const CellImages& images, std::vector<CellDraw>& draws) {
  draws.clear();
  const float ox = static_cast<float>(-world.scrollx);
  const float oy = static_cast<float>(14 - world.scrolly);
  const render::CellRange range = render::VisibleCells(world);
  for (std::int32_t row = range.row_begin; row < range.row_end; ++row) {
    for (std::int32_t column = range.column_begin; column < range.column_end; ++column) {
      for (const TTile* tile : {world.backmap.At(column, row), world.frontmap.At(column, row)}) {
        if (tile == nullptr) continue;
        const std::int32_t cell = render::DrawnCell(world, *tile);
        const float x = static_cast<float>(column * 8) + ox, y = static_cast<float>(row * 8) + oy;
        if (cell >= 0) draws.push_back({&images.tiles, x, y, cell});
      }
    }
  }
  for (const auto& figure : world.players) {
    const std::int32_t cell = render::FigureCell(*figure, world.tick);
    const float x = figure->x - 8.0f + ox, y = figure->y - 16.0f + oy;
    if (cell >= 0 && OnPicture(x, y, 16)) draws.push_back({&images.figures, x, y, cell});
  }
  for (const TSprite& sprite : world.sprites) {
    const std::int32_t cell = sprite.Frame(world.tick);
    const float x = static_cast<float>(sprite.x) + ox, y = static_cast<float>(sprite.y) + oy;
    if (cell >= 0 && OnPicture(x, y, 8)) draws.push_back({&images.tiles, x, y, cell});
  }
  const std::int32_t step = render::CycleStep(world.tick, 10, 4);
  draws.push_back({&images.tiles, 3.0f, 3.0f, 136 + step});
  draws.push_back({&images.tiles, 189.0f, 3.0f, 128 + step});
}

// Times `pass` (one pass, returning the world it left) and after it, untimed for the pass, the
// floor of that very frame. `pass` may rebuild its game between passes: only the pass counts.
template <class Pass>
void MeasureAgainstFloor(benchmark::State& state, Pass pass) {
  const CellImages& images = GameCells();
  Canvas floor;
  std::vector<CellDraw> draws;
  double pass_seconds = 0.0, floor_seconds = 0.0;
  std::int64_t cells = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const World& world = pass(images);
    const auto t1 = Clock::now();
    VisibleDraws(world, images, draws);
    const auto t2 = Clock::now();
    for (const CellDraw& d : draws) floor.DrawCell(*d.image, d.x, d.y, d.cell);
    benchmark::DoNotOptimize(floor.pixels());
    benchmark::ClobberMemory();
    const auto t3 = Clock::now();
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(seconds);
    pass_seconds += seconds;
    floor_seconds += std::chrono::duration<double>(t3 - t2).count();
    cells += static_cast<std::int64_t>(draws.size());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["floor_us"] = floor_seconds / n * 1e6;
  state.counters["x_floor"] = pass_seconds / floor_seconds;
  state.counters["cells"] = static_cast<double>(cells) / n;
}

// ---- The shipped levels, each alone in a game, played by its solution ----

void BM_PassShippedLevel(benchmark::State& state, const std::string& name) {
  const std::string file = name + ".dat";
  const auto store = std::make_shared<MemoryStore>();
  store->PutLevel(file, ReadFile((kGameDir / "maps" / file).string()));
  const InputScript solution = InputScript::Read((kLevelSources / (name + ".solution")).string());
  std::unique_ptr<Game> game;
  // The passes from the spawn to the level's end; then the level starts again, its load untimed.
  MeasureAgainstFloor(state, [&](const CellImages& images) -> const World& {
    const bool over = game && (game->world().gamestate == kLevelDone ||
                               game->world().gamestate == kWon || game->pass() > 20000);
    if (!game || over) {
      game = std::make_unique<Game>(store, solution);
      game->Step(images);
    }
    game->Step(images);
    return game->world();
  });
}

bool RegisterShippedLevels() {
  std::error_code ec;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kGameDir / "maps", ec)) {
    const fs::path path = entry.path();
    if (path.extension() != ".dat") continue;
    if (!fs::exists(kLevelSources / (path.stem().string() + ".solution"))) continue;
    names.push_back(path.stem().string());
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    benchmark::RegisterBenchmark(("BM_PassShippedLevel/" + name).c_str(), BM_PassShippedLevel, name)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}
[[maybe_unused]] const bool kShippedLevelsRegistered = RegisterShippedLevels();

// ---- A room of 110 x 30 cells, alone or in the top-left corner of the largest map ----

// The room: a floor with steps at row 19, walls at columns 0 and 99, coins along the floor,
// decoration behind. Everything outside it is solid ground, so the view of the room is the
// same whatever the map's size, pass for pass.
LevelData RoomLevel(std::int32_t width, std::int32_t height) {
  LevelData level;
  level.mapw = width;
  level.maph = height;
  TLayer::Create(level.layers);
  level.backmap = TileGrid(width, height);
  level.frontmap = TileGrid(width, height);
  constexpr std::int32_t kSolid = 40, kDecoration = 99;
  for (std::int32_t row = 0; row < height; ++row) {
    for (std::int32_t column = 0; column < width; ++column) {
      const bool inside = column > 0 && column < 99 && row < 19;
      const bool step = row == 18 && column % 20 == 0;
      const std::int32_t kind = inside && !step ? kDecoration + (column + row) % 16 : kSolid;
      level.backmap.Place(column, row).Set(kind, 0, 0);
    }
  }
  level.frontmap.Place(3, 2).Set(0, 0, 0);  // the spawn marker
  for (std::int32_t column = 5; column < 95; column += 3) {
    level.frontmap.Place(column, 17).Set(8, 0, 0);  // coins
  }
  return level;
}

// A figure sent right at the first pass walks the room to and fro for ever.
std::unique_ptr<Game> RoomGame(std::int32_t width, std::int32_t height) {
  const auto store = std::make_shared<MemoryStore>();
  store->PutLevel("01-room.dat", WriteLevel(RoomLevel(width, height)));
  auto game = std::make_unique<Game>(store, InputScript::Parse("0 R\n", "bench"));
  game->Step(GameCells());  // the load
  return game;
}

void BM_PassRoom(benchmark::State& state, std::int32_t width, std::int32_t height) {
  const std::unique_ptr<Game> game = RoomGame(width, height);
  MeasureAgainstFloor(state, [&](const CellImages& images) -> const World& {
    game->Step(images);
    return game->world();
  });
}
BENCHMARK_CAPTURE(BM_PassRoom, typical_110x30, 110, 30)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PassRoom, largest_4096x1024, kMaxMapSide, 1024)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The two rooms side by side, pass for pass, so that the load of the machine falls on both
// alike: the time is the largest map's pass, x_typical its ratio to the typical level's.
void BM_PassLargestOverTypical(benchmark::State& state) {
  const std::unique_ptr<Game> typical = RoomGame(110, 30);
  const std::unique_ptr<Game> largest = RoomGame(kMaxMapSide, 1024);
  const CellImages& images = GameCells();
  double typical_seconds = 0.0, largest_seconds = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    typical->Step(images);
    const auto t1 = Clock::now();
    largest->Step(images);
    const auto t2 = Clock::now();
    const double seconds = std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(seconds);
    largest_seconds += seconds;
    typical_seconds += std::chrono::duration<double>(t1 - t0).count();
  }
  state.counters["typical_us"] = typical_seconds / static_cast<double>(state.iterations()) * 1e6;
  state.counters["x_typical"] = largest_seconds / typical_seconds;
}
BENCHMARK(BM_PassLargestOverTypical)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same, each pass traced as wander-sim --trace does. The largest map's trace costs what
// the pass changed, not what the map holds.
void BM_TracedPassLargestOverTypical(benchmark::State& state) {
  const std::unique_ptr<Game> typical = RoomGame(110, 30);
  const std::unique_ptr<Game> largest = RoomGame(kMaxMapSide, 1024);
  const CellImages& images = GameCells();
  sim::TraceWriter typical_trace, largest_trace;
  double typical_seconds = 0.0, largest_seconds = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    typical->StepTraced(images, typical_trace);
    const auto t1 = Clock::now();
    largest->StepTraced(images, largest_trace);
    const auto t2 = Clock::now();
    const double seconds = std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(seconds);
    largest_seconds += seconds;
    typical_seconds += std::chrono::duration<double>(t1 - t0).count();
  }
  state.counters["typical_us"] = typical_seconds / static_cast<double>(state.iterations()) * 1e6;
  state.counters["x_typical"] = largest_seconds / typical_seconds;
}
BENCHMARK(BM_TracedPassLargestOverTypical)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The typical room with 499 dead bodies lying along its floor beside the walking figure.
void BM_PassRoom500Bodies(benchmark::State& state) {
  const std::unique_ptr<Game> game = RoomGame(110, 30);
  World& world = game->world();
  for (int k = 0; static_cast<int>(world.players.size()) < 500; ++k) {
    const auto body = TPlayer::Create(world, 12 + (k * 157) % 776, 152, 1);
    body->action = kDead;
  }
  MeasureAgainstFloor(state, [&](const CellImages& images) -> const World& {
    game->Step(images);
    return game->world();
  });
  state.counters["players"] = static_cast<double>(world.players.size());
}
BENCHMARK(BM_PassRoom500Bodies)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---- The shipped game after a million passes of random presses ----

// The soak's presses (bench/soak.sh): about one pass in six gets one to three random arrows.
std::string RandomPresses(std::int64_t passes) {
  std::string text;
  std::int64_t x = 20261218;
  const char keys[] = "UDLR";
  for (std::int64_t pass = 0; pass < passes; ++pass) {
    x = x * 16807 % 2147483647;
    if (x % 6 != 0) continue;
    x = x * 16807 % 2147483647;
    const std::int64_t n = 1 + x % 3;
    text += std::to_string(pass) + ' ';
    for (std::int64_t k = 0; k < n; ++k) {
      x = x * 16807 % 2147483647;
      text += keys[x % 4];
    }
    text += '\n';
  }
  return text;
}

void BM_PassAfterMillionPasses(benchmark::State& state) {
  constexpr std::int64_t kAged = 1000000;
  // Played once for all the runs of this case; the million passes draw no cells, to be quick.
  static const std::unique_ptr<Game> game = [] {
    auto aged =
        std::make_unique<Game>(std::make_shared<const FolderStore>(kGameDir.string()),
                               InputScript::Parse(RandomPresses(kAged + 1000000), "random"));
    const CellImages none;
    while (aged->pass() < kAged) aged->Step(none);
    return aged;
  }();
  MeasureAgainstFloor(state, [&](const CellImages& images) -> const World& {
    game->Step(images);
    return game->world();
  });
  state.counters["sprites"] = static_cast<double>(game->world().sprites.size());
  state.counters["players"] = static_cast<double>(game->world().players.size());
}
BENCHMARK(BM_PassAfterMillionPasses)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wander
