// SPDX-License-Identifier: MIT
#pragma once
// An opt-in record of when each pass of the main loop began, for measuring the game's pace.
// Off unless the program is given a file to write it to.
#include <cstdint>
#include <string>
#include <vector>

namespace wander {

class PassLog {
 public:
  // An empty path makes a log that records nothing.
  explicit PassLog(std::string path);
  // Writes the log, one pass a line: the start time in nanoseconds of a steady clock.
  ~PassLog();
  PassLog(const PassLog&) = delete;
  PassLog& operator=(const PassLog&) = delete;

  void PassStarts();

 private:
  // Enough for hours of play; kept in memory so that logging costs the loop no file writes.
  static constexpr std::size_t kMaxPasses = 1 << 20;
  std::string path_;
  std::vector<std::int64_t> starts_;
};

}  // namespace wander
