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

#include "authoring/level_source.h"
#include "authoring/memory_store.h"
#include "error.h"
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

// Steps the run until the level is finished or `limit` passes are done: the finishing pass, or
// -1. The run's world is then the one of that moment.
std::int64_t PlayToExit(HeadlessRun& run, std::int64_t limit) {
  while (run.passes_done() < limit) {
    const std::int64_t pass = run.passes_done();
    run.Step();
    const World& world = run.world();
    if (world.gamestate == kLevelDone || world.gamestate == kWon) return pass;
  }
  return -1;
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
    const std::int64_t pass = PlayToExit(run, limit);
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
  });
  return status;
}

}  // namespace wander::level_tool
