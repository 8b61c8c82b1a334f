// SPDX-License-Identifier: MIT
// Passes of the headless game a second: a figure walking a typical level, with and without
// cell images to draw (wander-sim draws cells only for --shot, with gfx.png).
#include <benchmark/benchmark.h>

#include <memory>

#include "authoring/level_text.h"
#include "authoring/memory_store.h"
#include "busy_cells.h"
#include "flow/engine.h"
#include "game/headless_run.h"
#include "level/level_file.h"

namespace wander {
namespace {

// 100 x 20 cells: a floor with steps, coins and walls at both ends, so the figure walks to
// and fro for ever.
std::string TypicalLevelText() {
  std::string text =
      "size 100 20\nlayer 0 ground 0 auto-on 0\nkey . air\nkey # solid-1\n"
      "key - none\nkey S spawn\nkey c coin\nback\n";
  for (int row = 0; row < 20; ++row) {
    std::string line(100, '.');
    line[0] = line[99] = '#';
    if (row == 19) line.assign(100, '#');
    if (row == 18) {
      for (int c = 20; c < 100; c += 20) line[static_cast<std::size_t>(c)] = '#';
    }
    text += line + "\n";
  }
  text += "front\n";
  for (int row = 0; row < 20; ++row) {
    std::string line(100, '-');
    if (row == 2) line[3] = 'S';
    if (row == 17) {
      for (int c = 5; c < 95; c += 3) line[static_cast<std::size_t>(c)] = 'c';
    }
    text += line + "\n";
  }
  return text;
}

std::shared_ptr<const LevelStore> TypicalGame() {
  auto store = std::make_shared<MemoryStore>();
  store->PutLevel("01-typical.dat", WriteLevel(ParseLevelText(TypicalLevelText(), "typical")));
  return store;
}

void BM_HeadlessPass(benchmark::State& state) {
  HeadlessRun run(TypicalGame(), InputScript::Parse("0 R\n", "bench"),
                  state.range(0) != 0 ? BusyCells() : CellImages{});
  for (auto _ : state) run.Step();
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) != 0 ? "drawing cells" : "no cell images");
}
BENCHMARK(BM_HeadlessPass)->Arg(0)->Arg(1);

// The game's tick alone, without the frame.
void BM_EngineUpdate(benchmark::State& state) {
  HeadlessRun run(TypicalGame(), InputScript::Parse("0 R\n", "bench"));
  run.Step();
  World& world = run.world();
  for (auto _ : state) Engine::Update(world, 0, 0, 0, 0);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineUpdate);

}  // namespace
}  // namespace wander
