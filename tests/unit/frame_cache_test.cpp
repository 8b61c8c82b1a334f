// SPDX-License-Identifier: MIT
// Frames left undrawn when nothing they show changed: the canvas must hold, pass after pass, the
// very picture that drawing it anew gives, over levels played by their solutions.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "authoring/level_source.h"
#include "authoring/memory_store.h"
#include "game/input_script.h"
#include "game/pass.h"
#include "platform/png.h"
#include "render/frame.h"
#include "render/frame_key.h"

namespace wander {
namespace {

const std::string kLevels = std::string(WANDER_SOURCE_DIR) + "/assets/levels/";

const CellImages& GameCells() {
  static const CellImages cells = [] {
    const std::string gfx = std::string(WANDER_BINARY_DIR) + "/game/gfx.png";
    return CutGameCells(ReadGfx(gfx), gfx);
  }();
  return cells;
}

struct Counts {
  int drawn = 0, skipped = 0;
};

// The level alone in a game: the waiting screen for a while, then the level played by its
// solution to its end and the won screen for a while; every pass's canvas compared with a frame
// drawn from scratch.
Counts PlayAndCompare(const std::string& level, const std::string& source) {
  auto store = std::make_shared<MemoryStore>();
  store->PutLevel(level + ".dat", WriteLevel(ReadSource(kLevels + source).level));
  const InputScript solution = InputScript::Read(kLevels + level + ".solution");
  World world;
  LoadMaps(world, *store);
  world.gamestate = kNewGame;
  ScriptedKeys keys;
  render::FrameCache cache;
  Canvas cached, fresh;
  Counts counts;
  constexpr std::int64_t kWaitingPasses = 100, kWonPasses = 100;
  std::int64_t won_at = -1;
  for (std::int64_t pass = 0; pass < 20000 && (won_at < 0 || pass < won_at + kWonPasses); ++pass) {
    if (won_at < 0 && world.gamestate == kWon) won_at = pass;
    keys.SetPass(pass < kWaitingPasses ? KeyCounts{} : solution.KeysOf(pass - kWaitingPasses));
    RunPass(world, *store, keys, cached, GameCells(), {}, /*draw=*/false);
    if (cache.Draw(world, cached, GameCells())) {
      ++counts.drawn;
    } else {
      ++counts.skipped;
    }
    render::Draw(world, fresh, GameCells());
    const std::size_t bytes = Canvas::kWidth * Canvas::kHeight * 4;
    if (std::memcmp(cached.pixels(), fresh.pixels(), bytes) != 0) {
      ADD_FAILURE() << level << ": pass " << pass << " (game state " << world.gamestate << ", tick "
                    << world.tick << ") shows another picture than its frame";
      return counts;
    }
  }
  EXPECT_GE(won_at, 0) << level << ": the solution did not finish the level";
  return counts;
}

TEST(FrameCache, ShowsEveryFrameExactlyOverSolvedLevels) {
  // Walking and waiting, layers switching off and on, and the view scrolling a large cavern.
  for (const auto& [level, source] : {std::pair{"01-first-steps", "01-first-steps.txt"},
                                      {"07-switches", "07-switches.txt"},
                                      {"10-caverns", "10-caverns.tmj"}}) {
    const Counts counts = PlayAndCompare(level, source);
    // Both happen: a run that always drew, or never, would prove nothing.
    EXPECT_GT(counts.drawn, 100) << level;
    EXPECT_GT(counts.skipped, 20) << level;
  }
}

}  // namespace
}  // namespace wander
