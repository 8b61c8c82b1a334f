// SPDX-License-Identifier: MIT
#include "game/pass_log.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace wander {

// Collects pass start times in memory and writes them out only on destruction, so the file does
// not exist before then; an empty path turns every step off.
PassLog::PassLog(std::string path) : path_(std::move(path)) {
  if (!path_.empty()) starts_.reserve(1 << 14);
}

PassLog::~PassLog() {
  if (path_.empty()) return;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path_.c_str(), "w"), std::fclose);
  if (!file) {
    std::fprintf(stderr, "%s: cannot write the pass log\n", path_.c_str());
    return;
  }
  for (std::int64_t start : starts_)
    std::fprintf(file.get(), "%lld\n", static_cast<long long>(start));
}

void PassLog::PassStarts() {
  // Starts beyond 1,048,576 are dropped, which at 50 passes a second is about 5.8 hours.
  if (path_.empty() || starts_.size() >= kMaxPasses) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  starts_.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace wander
