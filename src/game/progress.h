// SPDX-License-Identifier: MIT
#pragma once
// What a player has reached, kept between runs: per game folder, the furthest level whose exit a
// figure reached, and the records of each level (game/records.h). A folder is known by its level
// list (names and contents), so a changed level pack starts fresh. The file is an INI text:
//
//   [furthest_level_done]
//   <level-list key> = N
//   [level_records]
//   <level-list key> <level> = C coins, P passes
//
// A file without records (as earlier games wrote it) reads as it always did.
// Lines starting with # or ; are comments; a byte order mark is skipped. A missing file means
// nothing reached; a bad line is skipped with one warning naming the file and the line. The
// game changes only its own folder's line: every other line stays as it is.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/records.h"
#include "level/level_store.h"
#include "platform/platform.h"
#include "world.h"

namespace wander {

// 16 hex digits over the names and contents of the levels in world.maps, in their order.
// Throws wander::Error when a level cannot be read.
std::string LevelListKey(const World& world, const LevelStore& store);

struct Progress {
  std::map<std::string, std::int32_t> furthest;  // level-list key -> furthest level done
  // level-list key -> level -> its record
  std::map<std::string, std::map<std::int32_t, LevelRecord>> records;
  std::int32_t FurthestOf(const std::string& key) const;
  LevelRecord RecordOf(const std::string& key, std::int32_t level) const;
  bool operator==(const Progress&) const = default;
};

// Gets one warning line, already "FILE[:LINE]: fault".
using ProgressWarning = std::function<void(const std::string&)>;

Progress ParseProgress(const std::string& text, const std::string& file,
                       const ProgressWarning& warn);
std::string PrintProgress(const Progress& progress);
// The progress text `text` with `key`'s level set to `level`: the line that counts now (the
// key's last good one) gets the new number in place, else a line is added at the end of the
// section (or the section at the end). Every other line stays as it is. An empty text becomes
// the text of that one entry.
std::string UpdateProgressText(const std::string& text, const std::string& key, std::int32_t level);
// The same for the record of `key`'s level `level`, set to `record`.
std::string UpdateRecordText(const std::string& text, const std::string& key, std::int32_t level,
                             const LevelRecord& record);

// $XDG_DATA_HOME/wander/progress.ini, else $HOME/.local/share/wander/progress.ini. Empty when
// there is to be no file: `no_config`, WANDER_NO_CONFIG=1, or no home to put it in.
std::string ProgressPath(bool no_config, const std::function<std::string(const char*)>& env);

// The progress in the file at `path` (empty: none); nothing reached if it does not exist. A file
// that is there but cannot be read (no permission, not a regular file, larger than 1 MiB) gets
// one warning.
Progress LoadProgress(const std::string& path, const ProgressWarning& warn);
// Sets `key`'s level to `level` in the file if that is further than the file says now, in
// place (UpdateProgressText), atomically and through a link; a file that is there but cannot
// be read is left alone. Whether it was written; a failure is one warning, never an end of the
// game.
bool SaveProgress(const std::string& path, const std::string& key, std::int32_t level,
                  const ProgressWarning& warn);
// The same through the player's store, under kProgressKey: the desktop's files, the page's
// localStorage.
Progress LoadProgress(KeyValueStore& store, const ProgressWarning& warn);
bool SaveProgress(KeyValueStore& store, const std::string& key, std::int32_t level,
                  const ProgressWarning& warn);
// Folds a finished run of `key`'s level `level` into its record in the store, written only when
// the run beat it (read again at the moment of writing). Whether it was written.
bool SaveRecord(KeyValueStore& store, const std::string& key, std::int32_t level,
                const LevelRecord& run, const ProgressWarning& warn);

// Keeps one game folder's progress up to date as the passes run: when a level is done further
// than ever before, or better than its record, the file is written at once.
class ProgressKeeper {
 public:
  // Keeps it in `store` (under kProgressKey); without a store, for this run only.
  ProgressKeeper(KeyValueStore* store, std::string key, ProgressWarning warn);
  // Keeps it in the file at `path`; an empty path: for this run only.
  ProgressKeeper(const std::string& path, std::string key, ProgressWarning warn);
  // The furthest level done in this game folder so far.
  std::int32_t furthest() const { return progress_.FurthestOf(key_); }
  // The records of this game folder's levels so far, by level number.
  std::map<std::int32_t, LevelRecord> records() const;
  // Before each pass: a level's run starts with its load.
  void BeforePass(const World& world) { run_.BeforePass(world); }
  // After each pass: a level whose exit was just reached counts.
  void AfterPass(const World& world);

 private:
  std::unique_ptr<KeyValueStore> owned_;
  KeyValueStore* store_ = nullptr;
  std::string key_;
  ProgressWarning warn_;
  Progress progress_;
  LevelRun run_;
};

}  // namespace wander
