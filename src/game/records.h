// SPDX-License-Identifier: MIT
#pragma once
// A player's records per level: the most coins taken in one run of a level and the fewest
// passes from its start to its exit (shown as time, 50 passes a second). A record is beaten,
// never worsened: a run with fewer coins or more passes leaves that part as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world.h"

namespace wander {

struct LevelRecord {
  std::int32_t coins = 0;
  std::int32_t passes = 0;  // 0: the level was never finished
  bool finished() const { return passes > 0; }
  bool operator==(const LevelRecord&) const = default;
};

// Folds a finished run into a record; true when anything of it was beaten.
bool Beat(LevelRecord& record, const LevelRecord& run);

// Passes as a player reads a time: m:ss.cc ("0:24.68"); minutes grow as they must.
std::string RecordTime(std::int32_t passes);

// A record's text in the progress file, "COINS coins, PASSES passes", and back; nothing for
// a text that is not one (or a record of no passes).
std::string RecordText(const LevelRecord& record);
std::optional<LevelRecord> ParseRecordText(std::string_view text);

// The coins of the loaded level that figures have taken: its coin tiles used up.
std::int32_t CoinsTaken(const World& world);

// Follows the levels that the passes play and tells when one is finished, with its run.
class LevelRun {
 public:
  // Before each pass (after any level choice that reloads): a pass that starts a new game or
  // loads a level starts a new run.
  void BeforePass(const World& world);
  // After each pass: the level number and its run, at the pass that reached its exit.
  std::optional<std::pair<std::int32_t, LevelRecord>> AfterPass(const World& world);

 private:
  std::int32_t passes_ = 0;
  bool running_ = false;
};

}  // namespace wander
