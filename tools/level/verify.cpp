// SPDX-License-Identifier: MIT
// The level and nothing else goes into a game of its own, held in memory, so the run is the
// game's own from a new game on: the first pass loads the level, and reaching its exit wins the
// game.
#include "verify.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "authoring/level_source.h"
#include "authoring/memory_store.h"
#include "error.h"
#include "figure_text.h"
#include "game/headless_run.h"
#include "game/input_script.h"
#include "level/level_file.h"
#include "world.h"

namespace wander::level_tool {
namespace {

constexpr int kFinished = 0;
constexpr int kNotFinished = 1;
// A script that stops pressing keys may still finish: the figure walks on. A minute of game
// time after the last key is the most a solution may leave to it.
constexpr std::int64_t kPassesAfterLastKey = 3000;

std::int64_t PassLimit(const InputScript& script) {
  return std::max<std::int64_t>(0, script.LastPass() + 1) + kPassesAfterLastKey;
}

// Where a figure of the run was lost: the pass and its feet's cell.
struct Death {
  std::int64_t pass;
  std::int32_t column, row;
};

// Steps the run until the level is finished or `limit` passes are done: the finishing pass, or
// -1. The run's world is then the one of that moment. Each life lost on the way (a hazard, a
// fall out of the map, a give-up) goes into `deaths`, if given.
std::int64_t PlayToExit(HeadlessRun& run, std::int64_t limit,
                        std::vector<Death>* deaths = nullptr) {
  while (run.passes_done() < limit) {
    const std::int64_t pass = run.passes_done();
    const std::int32_t lives = run.world().lives;
    const std::shared_ptr<TPlayer> figure = run.world().player;
    run.Step();
    const World& world = run.world();
    if (deaths != nullptr && figure && world.lives < lives) {
      const auto [column, row] = FeetCell(*figure);
      deaths->push_back({pass, column, row});
    }
    if (world.gamestate == kLevelDone || world.gamestate == kWon) return pass;
  }
  return -1;
}

// Why a run did not finish, as a designer reads it: where the figure is and what it does, and
// where the figures before it were lost (by the cell's place in the level's source).
void TellWhy(const std::string& level_path, const World& world, const std::vector<Death>& deaths) {
  if (world.player) {
    std::printf("%s: the figure is at %s\n", level_path.c_str(),
                DescribeFigure(*world.player).c_str());
  } else {
    std::printf("%s: no figure is in play\n", level_path.c_str());
  }
  if (deaths.empty()) return;
  const LevelSource source = ReadSource(level_path);
  for (const Death& d : deaths) {
    const bool inside =
        d.column >= 0 && d.column < source.level.mapw && d.row >= 0 && d.row < source.level.maph;
    // FILE:LINE:COLUMN: for a text, FILE: PLACE: for a map, as check names a cell.
    const std::string where =
        inside ? (source.is_map ? ": " : ":") + source.CellPosition(false, d.column, d.row) + ": "
               : std::string(": ");
    std::printf("%s%sa figure was lost at pass %lld in cell (%d, %d)%s\n", level_path.c_str(),
                where.c_str(), static_cast<long long>(d.pass), d.column, d.row,
                inside ? "" : ", outside the map");
  }
}

}  // namespace

void PlayLevelAlone(const std::string& level_path, InputScript script,
                    const std::function<void(HeadlessRun&)>& play) {
  const std::vector<std::uint8_t> bytes = WriteLevel(ReadSource(level_path).level);
  const auto game = std::make_shared<MemoryStore>();
  game->PutLevel(std::filesystem::path(level_path).stem().string() + ".dat", bytes);
  HeadlessRun run(game, std::move(script));
  play(run);
}

std::int64_t FinishPass(const std::string& level_path, InputScript script) {
  const std::int64_t limit = PassLimit(script);
  std::int64_t finished = -1;
  PlayLevelAlone(level_path, std::move(script),
                 [&](HeadlessRun& run) { finished = PlayToExit(run, limit); });
  return finished;
}

int Verify(const Args& args) {
  const std::string& level_path = args.at(0);
  InputScript script = InputScript::Read(args.at(1));
  const std::int64_t limit = PassLimit(script);
  int status = kNotFinished;
  PlayLevelAlone(level_path, std::move(script), [&](HeadlessRun& run) {
    std::vector<Death> deaths;
    const std::int64_t pass = PlayToExit(run, limit, &deaths);
    const World& world = run.world();
    if (pass >= 0) {
      std::printf("%s: finished at pass %lld (gamestate %d, lives %d, coins %d)\n",
                  level_path.c_str(), static_cast<long long>(pass), world.gamestate, world.lives,
                  world.coins);
      status = kFinished;
      return;
    }
    std::printf("%s: not finished after %lld passes (gamestate %d, lives %d, coins %d)\n",
                level_path.c_str(), static_cast<long long>(limit), world.gamestate, world.lives,
                world.coins);
    TellWhy(level_path, world, deaths);
  });
  return status;
}

}  // namespace wander::level_tool
