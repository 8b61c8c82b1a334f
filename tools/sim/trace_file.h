// SPDX-License-Identifier: MIT
#pragma once
// wander-sim's trace: a file, standard output ("-") or nothing (no path).
#include <cstdio>
#include <string>

#include "error.h"

namespace wander::sim {

// The trace file, closed at the end whatever happens.
class TraceFile {
 public:
  explicit TraceFile(const std::string& path) {
    if (path.empty()) return;
    if (path == "-") {
      file_ = stdout;
      return;
    }
    file_ = std::fopen(path.c_str(), "wb");
    owned_ = true;
    if (file_ == nullptr) throw Error(path, "cannot write the trace here");
  }
  ~TraceFile() {
    if (owned_) std::fclose(file_);
  }
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  bool active() const { return file_ != nullptr; }
  void WriteLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
  }
  void Finish(const std::string& path) {
    if (file_ != nullptr && (std::fflush(file_) != 0 || std::ferror(file_) != 0)) {
      throw Error(path, "writing the trace failed");
    }
  }

 private:
  std::FILE* file_ = nullptr;
  bool owned_ = false;
};

}  // namespace wander::sim
