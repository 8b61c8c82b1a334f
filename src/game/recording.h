// SPDX-License-Identifier: MIT
#pragma once
// A run's key presses as they happen, written as an input script (game/input_script.h) that
// wander-sim and `wander --replay` play again. Each pass with presses is one line, written in
// one call and flushed at once, so that a crash or a kill keeps every pass up to the last one;
// a line cut by a full disk is taken back, and a replay leaves out one that stayed cut.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "game/input_script.h"

namespace wander {

// The keys of one pass as a script writes them ("UR", ">"); empty without presses.
std::string KeysText(const KeyCounts& keys);

class Recording {
 public:
  // No file: records nothing.
  Recording() = default;
  // Creates the file and writes the lines of what the run is made with. Throws wander::Error
  // naming the file when it cannot be written.
  Recording(const std::string& path, const std::string& level_key, std::int32_t start_level,
            std::int32_t reach);

  // The presses of pass `pass`; a pass without any writes nothing. A failed write is reported
  // once on standard error and ends the recording, never the game.
  void Pass(std::int64_t pass, const KeyCounts& keys);
  // The run ended after `passes` passes: a replay plays exactly so many. Ends the recording.
  void End(std::int64_t passes);

 private:
  void WriteLine(const std::string& line);

  std::string path_;
  std::uint64_t whole_bytes_ = 0;  // the bytes of the lines written whole so far
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
};

}  // namespace wander
