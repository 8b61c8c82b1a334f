// SPDX-License-Identifier: MIT
#include "game/records.h"

#include <charconv>
#include <limits>

#include "level/tile_kinds.h"

namespace wander {
namespace {

// Keeps the best coins and the fewest passes of a level, and turns such records into text and
// back. LevelRun counts the passes of a run between BeforePass and AfterPass, which belong around
// each pass in that order. The run that AfterPass hands out at the finish is what Beat can fold
// into a stored record.
constexpr std::int32_t kCentisecondsPerPass = 2;  // 50 passes a second

// The whole text must be a number from 0 up: from_chars skips no blanks, and "12x" fails because
// the end is not reached.
std::optional<std::int32_t> Number(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return {};
  return value;
}

// Holds for 0 to 99 only, which the remainders in RecordTime keep to.
std::string TwoDigits(std::int64_t n) {
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

// The two parts are judged apart and may come from different runs: 10 coins in 900 passes, folded
// with 12 coins in 1000, becomes 12 coins in 900.
bool Beat(LevelRecord& record, const LevelRecord& run) {
  if (!run.finished()) return false;
  bool beaten = false;
  if (!record.finished() || run.coins > record.coins) {
    record.coins = run.coins;
    beaten = true;
  }
  if (!record.finished() || run.passes < record.passes) {
    record.passes = run.passes;
    beaten = true;
  }
  return beaten;
}

std::string RecordTime(std::int32_t passes) {
  // Widened first, since doubling a large 32-bit count would overflow.
  const std::int64_t centiseconds = std::int64_t{passes} * kCentisecondsPerPass;
  const std::int64_t seconds = centiseconds / 100;
  return std::to_string(seconds / 60) + ":" + TwoDigits(seconds % 60) + "." +
         TwoDigits(centiseconds % 100);
}

std::string RecordText(const LevelRecord& record) {
  return std::to_string(record.coins) + " coins, " + std::to_string(record.passes) + " passes";
}

std::optional<LevelRecord> ParseRecordText(std::string_view text) {
  constexpr std::string_view kCoins = " coins, ";
  constexpr std::string_view kPasses = " passes";
  const std::size_t comma = text.find(kCoins);
  if (comma == std::string_view::npos || !text.ends_with(kPasses)) return {};
  const auto coins = Number(text.substr(0, comma));
  const std::size_t from = comma + kCoins.size();
  // The two markers can share a blank, as in "5 coins, passes"; the unsigned length below would
  // then wrap around.
  if (from + kPasses.size() > text.size()) return {};
  const auto passes = Number(text.substr(from, text.size() - kPasses.size() - from));
  if (!coins || !passes || *passes == 0) return {};
  return LevelRecord{*coins, *passes};
}

std::int32_t CoinsTaken(const World& world) {
  std::int32_t taken = 0;
  world.frontmap.ForEach([&](std::int32_t, std::int32_t, const TTile& tile) {
    if (RoleOf(tile.idx) == Role::kCoin && tile.vis == 0) ++taken;
  });
  return taken;
}

void LevelRun::BeforePass(const World& world) {
  if (world.gamestate == kNewGame || world.gamestate == kLoadNext) {
    passes_ = 0;
    running_ = true;
  }
}

std::optional<std::pair<std::int32_t, LevelRecord>> LevelRun::AfterPass(const World& world) {
  if (!running_) return {};
  // Counted before the state is looked at, so the finishing pass is included and a finished run
  // has at least 1. The count stops at its maximum rather than overflow.
  if (passes_ < std::numeric_limits<std::int32_t>::max()) ++passes_;
  if (world.gamestate != kLevelDone && world.gamestate != kWon) return {};
  // One record per run: the level-done screen's later passes are no new finish.
  running_ = false;
  return std::make_pair(world.level, LevelRecord{CoinsTaken(world), passes_});
}

}  // namespace wander
